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
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLGetDiagRec,
                 (SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT RecNumber, SQLCHAR *Sqlstate,
                  SQLINTEGER *NativeError, SQLCHAR *MessageText, SQLSMALLINT BufferLength, SQLSMALLINT *TextLength),
                 (HandleType, Handle, RecNumber, Sqlstate, NativeError, MessageText, BufferLength, TextLength))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLBindCol,
                 (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType, SQLPOINTER TargetValue,
                  SQLLEN BufferLength, SQLLEN *StrLen_or_Ind),
                 (StatementHandle, ColumnNumber, TargetType, TargetValue, BufferLength, StrLen_or_Ind))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLFetchScroll,
                 (SQLHSTMT StatementHandle, SQLSMALLINT FetchOrientation, SQLLEN FetchOffset),
                 (StatementHandle, FetchOrientation, FetchOffset))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLDescribeCol,
                 (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLCHAR *ColumnName, SQLSMALLINT BufferLength,
                  SQLSMALLINT *NameLength, SQLSMALLINT *DataType, SQLULEN *ColumnSize, SQLSMALLINT *DecimalDigits,
                  SQLSMALLINT *Nullable),
                 (StatementHandle, ColumnNumber, ColumnName, BufferLength, NameLength, DataType, ColumnSize,
                  DecimalDigits, Nullable))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLSetStmtAttr,
                 (SQLHSTMT StatementHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength),
                 (StatementHandle, Attribute, Value, StringLength))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLSetConnectAttr,
                 (SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength),
                 (ConnectionHandle, Attribute, Value, StringLength))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLEndTran,
                 (SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT CompletionType),
                 (HandleType, Handle, CompletionType))
VELKO_LAZY_ENTRY(odbc_library(), SQLRETURN, SQLFreeStmt, (SQLHSTMT StatementHandle, SQLUSMALLINT Option),
                 (StatementHandle, Option))
