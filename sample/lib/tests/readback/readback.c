/* Reads a model file back through the static model library alone and
 * prints the type of every item in chain order, one a line, then the
 * status: the test compares this listing with the items it expects. */
#include <stdio.h>
#include <string.h>

#include "velkomodel.h"

int main(int argc, char **argv) {
    char name[132];
    int length, status = 0, type = 0, count = 0;
    struct ItemRecord *first = NULL, *item;
    if (argc != 2 || strlen(argv[1]) >= 80) {
        fprintf(stderr, "usage: velkomodel_readback model-file\n");
        return 2;
    }
    strcpy(name, argv[1]);
    length = (int)strlen(name);
    if (!lib_model_open(name, &length, "r", &first, &status)) {
        printf("status %d\n", status);
        return 1;
    }
    for (item = first; item; item = lib_item_next(item, &type)) {
        printf("type %d\n", lib_item_type(item));
        ++count;
    }
    printf("items %d status %d\n", count, status);
    lib_model_release();
    return 0;
}
