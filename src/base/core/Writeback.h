// Large files the program writes in one go (the exports) are flushed to the
// disk before they replace the old file. Left to itself the system starts
// writing the pages out only at that flush, so the whole file waits for the
// disk at the end; asked to start each block as soon as it is written, the
// disk works while the next blocks are made, and the final flush has little
// left to do.
#pragma once

#include <QtGlobal>

class QFileDevice;

namespace Writeback {

// Starts, without waiting, the writing to the disk of length bytes of file
// from offset. Only a hint: where the system has no such call it does
// nothing, and the file's own flush still decides when the data is safe.
void start(QFileDevice& file, qint64 offset, qint64 length);

} // namespace Writeback
