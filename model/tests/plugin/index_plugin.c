/* A plug-in built only against the public header: its command IDXLIST asks
 * for the members of FOREGROUND, of the named index ROOMS and of an index
 * that does not exist through index_items_list_ref, and prints the ids of
 * the kernel array beside the items of the list. */
#include "velko_api.h"

static void list_index(const char *what, int kind, const char *name, int length) {
    struct ItemList *list = 0;
    int members = -1, record = -1, error = -1, flag = 0, k, listed = 0;
    index_items_list_ref(&kind, &length, name, &flag, &members, &record, &list, &error);
    vel_printf("%s: error %d, %d members, ids", what, error, members);
    for (k = 1; k <= members; ++k) {
        int id = 0, one = 1;
        maretr(&record, &k, &one, &id);
        vel_printf(" %d", id);
    }
    if (list) lislen(&list, &listed);
    vel_printf(", list of %d\n", listed);
    if (list) lisdel(&list);
    if (record > 0) mafree(&record);
}

void Cus_ct_load(int *count, char *list) {
    const char *rows = "IDXLIST idx_list 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

void idx_list(char *text) {
    (void)text;
    list_index("foreground", 6, "", 0);
    list_index("rooms", 7, "ROOMS", 5);
    list_index("missing", 7, "NONE", 4);
    list_index("kind 9", 9, "", 0);
}
