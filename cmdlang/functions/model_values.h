// Expression values that the model layer answers: the memory use ("%"),
// index counts (INDEX), the item inquiries of the first member of PARTITION
// or of auxiliary chain B (INF, INFI, ATT, ATTI, IND, INDI, TEXT, TEXI) and
// the headers of model files (FORMAT, CLAS, SFB, DATE, TIME, SIZE).
#pragma once

// ItemChain: where the item of an item inquiry comes from.
enum ItemChain { kChainPartition = 0, kChainAuxB = 1 };

// "%": the model's bytes in use * 100 / its memory limit; 1.
int mv_memory_percent(double *percent);
// INDEX: the member count of a reserved or named index; 0 for none; 1.
int mv_index_count(const char *name, int *count);
// The item inquiries return the inquiry's status: 0 done, 3 failed (the
// failure is reported). At most capacity values or points are given.
int mv_item_values(int chain, int n, double *values, int capacity, int *count);
int mv_item_points(int chain, int n, double (*points)[3], int capacity, int *count);
int mv_item_texts(int chain, int n, char pieces[4][133]);
int mv_item_attribute(int chain, int n, char *text);
int mv_item_index_name(int chain, int n, char *text);
// TEXT and TEXI: text n of the first member of PARTITION.
int mv_item_text(int n, char *text);
// The model-file headers; name is completed and ends with a comma. FORMAT:
// "12", "11" or empty; CLAS and SFB: the description or "**"; DATE (which
// 1) and TIME (which 2): the file's stamp; SIZE: the box corners. Each
// returns 1 when the value was produced; 0 after the failure was reported
// (DATE, TIME, SIZE) or silently (FORMAT), text empty.
int mv_model_file_version(const char *name, char *text);
int mv_model_file_description(const char *name, char *text);
int mv_model_file_stamp(const char *name, int which, char *text);
int mv_model_file_size(const char *name, double low[3], double high[3]);
