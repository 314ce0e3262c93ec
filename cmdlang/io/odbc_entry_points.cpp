// The ODBC entry points the DB statement calls, each a forwarder to the
// same function of the driver manager, loaded on first use. The program
// links no ODBC library itself, so a file calling an entry point missing
// here fails to link: add its line (the prototype as sql.h declares it).
#include <sql.h>
#include <sqlext.h>

#include "cmdlang/io/odbc_library.h"

LazyLibrary &odbc_library() {
    static LazyLibrary library{"libodbc.so.2"};
    return library;
}

VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLAllocHandle,
                 (SQLSMALLINT HandleType, SQLHANDLE InputHandle, SQLHANDLE *OutputHandle),
                 (HandleType, InputHandle, OutputHandle))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLFreeHandle, (SQLSMALLINT HandleType, SQLHANDLE Handle),
                 (HandleType, Handle))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLSetEnvAttr,
                 (SQLHENV EnvironmentHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength),
                 (EnvironmentHandle, Attribute, Value, StringLength))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLDriverConnect,
                 (SQLHDBC hdbc, SQLHWND hwnd, SQLCHAR *szConnStrIn, SQLSMALLINT cbConnStrIn, SQLCHAR *szConnStrOut,
                  SQLSMALLINT cbConnStrOutMax, SQLSMALLINT *pcbConnStrOut, SQLUSMALLINT fDriverCompletion),
                 (hdbc, hwnd, szConnStrIn, cbConnStrIn, szConnStrOut, cbConnStrOutMax, pcbConnStrOut,
                  fDriverCompletion))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLDisconnect, (SQLHDBC ConnectionHandle), (ConnectionHandle))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLExecDirect,
                 (SQLHSTMT StatementHandle, SQLCHAR *StatementText, SQLINTEGER TextLength),
                 (StatementHandle, StatementText, TextLength))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLNumResultCols, (SQLHSTMT StatementHandle, SQLSMALLINT *ColumnCount),
                 (StatementHandle, ColumnCount))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLFetch, (SQLHSTMT StatementHandle), (StatementHandle))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLGetData,
                 (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType, SQLPOINTER TargetValue,
                  SQLLEN BufferLength, SQLLEN *StrLen_or_Ind),
                 (StatementHandle, ColumnNumber, TargetType, TargetValue, BufferLength, StrLen_or_Ind))
