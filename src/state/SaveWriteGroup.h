#pragma once

#include <cstddef>

class GlobalData;

// Makes the save writes of one whole change reach the file together or not at all. While a group is open,
// every save write (any row writer, asynchronous or not) is held; when the outermost group closes,
// the held writes go to the I/O queue as one task that runs them in one transaction, rolled back and logged
// if a statement fails. Groups nest: an inner one joins the outer. A group left by an exception drops the
// writes made inside it (logged): the change did not finish, so none of it is written.
//
//     {
//         SaveWriteGroup group;
//         ... change rows, call their Flush...(true) ...
//     }   // one I/O task, one transaction
//
// Engine thread only, like the rows.
class SaveWriteGroup {
public:
    SaveWriteGroup();
    ~SaveWriteGroup();
    SaveWriteGroup(const SaveWriteGroup&) = delete;
    SaveWriteGroup& operator=(const SaveWriteGroup&) = delete;

private:
    GlobalData* m_store;
    size_t m_firstWrite;  // where this group's writes begin among the held ones
    int m_exceptions;     // exceptions in flight when the group opened
};
