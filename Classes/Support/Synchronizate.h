#ifndef CLASSES_SYNCHRONIZATE_H
#define CLASSES_SYNCHRONIZATE_H

// A work item handed to the main thread. Created with new by the poster; the queue owns and
// deletes it.
class CSynchronizate
{
public:
    virtual ~CSynchronizate() {}
    virtual void HandleSynchronizate() { DoSynchronizate(); }
    virtual void DoSynchronizate() = 0;
};

#endif
