// The pages of one index: insertion, removal and reading of member handles
// over a list of 4096-byte pages of 1022 entries.
#include <algorithm>
#include <cstring>

#include "model/store/model_memory.h"
#include "model/index/name_index.h"

namespace {

// The page that holds position and the position inside it; the end of the
// index gives the last page (or none) and its count.
struct PagePlace {
    size_t page;
    int offset;
};

// Sets the cursor on a page whose first entry is at position base.
void set_cursor(const IndexHeader *index, size_t page, int base) {
    index->cursor_page = page;
    index->cursor_base = base;
    index->cursor_at = page < index->pages.size() ? index->pages[page] : nullptr;
}

// Forgets the cursor after a change that may have moved or freed pages.
void forget_cursor(const IndexHeader *index) { set_cursor(index, 0, 0); }

// Found from the cursor (or from the first page when the cursor no longer
// stands on its page), walking back or forth over the page counts.
PagePlace locate(const IndexHeader *index, int position) {
    const size_t pages = index->pages.size();
    if (pages == 0) return {0, 0};
    size_t page = 0;
    int base = 0;
    if (index->cursor_page < pages && index->pages[index->cursor_page] == index->cursor_at) {
        page = index->cursor_page;
        base = index->cursor_base;
    }
    while (page > 0 && position < base) base -= index->pages[--page]->count;
    for (; page < pages; ++page) {
        const int n = index->pages[page]->count;
        if (position < base + n) {
            set_cursor(index, page, base);
            return {page, position - base};
        }
        base += n;
    }
    const int last = index->pages[pages - 1]->count;
    set_cursor(index, pages - 1, base - last);
    return {pages - 1, last};
}

IndexPage *new_page() {
    IndexPage *page = static_cast<IndexPage *>(model_malloc(sizeof(IndexPage)));
    if (page) {
        page->count = 0;
        page->spare = 0;
    }
    return page;
}

void free_page(IndexPage *page) { model_free(page, sizeof(IndexPage)); }

}  // namespace

uint32_t index_handle_at(const IndexHeader *index, int position) {
    if (!index || position < 0 || position >= index->count) return 0;
    PagePlace at = locate(index, position);
    return index->pages[at.page]->items[at.offset];
}

ItemRecord *index_member_at(const IndexHeader *index, int position) {
    return item_from_handle(index_handle_at(index, position));
}

void index_set_handle_at(IndexHeader *index, int position, uint32_t handle) {
    if (!index || position < 0 || position >= index->count) return;
    PagePlace at = locate(index, position);
    index->pages[at.page]->items[at.offset] = handle;
}

std::vector<uint32_t> index_handles(const IndexHeader *index) {
    std::vector<uint32_t> all;
    if (!index) return all;
    all.reserve(size_t(index->count));
    for (const IndexPage *page : index->pages) all.insert(all.end(), page->items, page->items + page->count);
    return all;
}

int index_position_of(const IndexHeader *index, const ItemRecord *item) {
    if (!index || !item) return -1;
    int base = 0;
    for (const IndexPage *page : index->pages) {
        for (int k = 0; k < page->count; ++k)
            if (page->items[k] == item->handle) return base + k;
        base += page->count;
    }
    return -1;
}

bool index_insert(IndexHeader *index, int position, const uint32_t *handles, size_t count) {
    if (count == 0) return true;
    if (position < 0 || position > index->count) position = index->count;
    const int n = int(count);
    // Appends that fit on the last page (every item a model file brings) go
    // straight there: the pages in front and the cursor stay as they were.
    if (position == index->count && !index->pages.empty()) {
        IndexPage *last = index->pages.back();
        if (last->count + n <= kIndexPageEntries) {
            std::copy(handles, handles + count, last->items + last->count);
            last->count += n;
            index->count += n;
            return true;
        }
    }
    PagePlace at = locate(index, position);
    IndexPage *page = index->pages.empty() ? nullptr : index->pages[at.page];
    if (page && page->count + n <= kIndexPageEntries) {
        std::memmove(page->items + at.offset + n, page->items + at.offset,
                     sizeof(uint32_t) * size_t(page->count - at.offset));
        std::copy(handles, handles + count, page->items + at.offset);
        page->count += n;
        index->count += n;
        return true;
    }
    // The entries that follow the insertion point on this page move, with
    // the new ones, into the room left on the page and into new pages behind it.
    std::vector<uint32_t> moving(handles, handles + count);
    if (page) moving.insert(moving.end(), page->items + at.offset, page->items + page->count);
    const int room = page ? kIndexPageEntries - at.offset : 0;
    const int spill = int(moving.size()) - room;
    std::vector<IndexPage *> fresh;
    for (int placed = 0; placed < spill; placed += kIndexPageEntries) {
        IndexPage *p = new_page();
        if (!p) {
            for (IndexPage *q : fresh) free_page(q);
            return false;
        }
        fresh.push_back(p);
    }
    size_t k = 0;
    if (page) {
        page->count = at.offset;
        for (; k < moving.size() && page->count < kIndexPageEntries; ++k) page->items[page->count++] = moving[k];
    }
    for (IndexPage *p : fresh)
        for (; k < moving.size() && p->count < kIndexPageEntries; ++k) p->items[p->count++] = moving[k];
    index->pages.insert(index->pages.begin() + (page ? long(at.page) + 1 : 0), fresh.begin(), fresh.end());
    index->count += n;
    // The pages in front of the insertion point did not change, so the
    // cursor that locate left on the insertion page still holds.
    if (!page) forget_cursor(index);
    return true;
}

void index_erase(IndexHeader *index, int position, int count) {
    if (position < 0 || count <= 0 || position >= index->count) return;
    count = std::min(count, index->count - position);
    index->count -= count;
    PagePlace at = locate(index, position);
    size_t page = at.page;
    int offset = at.offset;
    while (count > 0 && page < index->pages.size()) {
        IndexPage *p = index->pages[page];
        int take = std::min(count, p->count - offset);
        std::memmove(p->items + offset, p->items + offset + take, sizeof(uint32_t) * size_t(p->count - offset - take));
        p->count -= take;
        count -= take;
        if (p->count == 0) {
            free_page(p);
            index->pages.erase(index->pages.begin() + long(page));
        } else {
            ++page;
        }
        offset = 0;
    }
    forget_cursor(index);
}

void index_remove_handles(IndexHeader *index, const std::unordered_set<uint32_t> &handles) {
    if (!index || handles.empty()) return;
    for (size_t page = 0; page < index->pages.size();) {
        IndexPage *p = index->pages[page];
        int kept = 0;
        for (int k = 0; k < p->count; ++k)
            if (!handles.count(p->items[k])) p->items[kept++] = p->items[k];
        index->count -= p->count - kept;
        p->count = kept;
        if (kept == 0) {
            free_page(p);
            index->pages.erase(index->pages.begin() + long(page));
        } else {
            ++page;
        }
    }
    forget_cursor(index);
}

void index_clear(IndexHeader *index) {
    for (IndexPage *p : index->pages) free_page(p);
    index->pages.clear();
    index->count = 0;
    forget_cursor(index);
}
