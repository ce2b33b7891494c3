#include "base/core/Writeback.h"

#include <QFileDevice>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace Writeback {

void start(QFileDevice& file, qint64 offset, qint64 length)
{
#ifdef Q_OS_LINUX
    const int fd = file.handle();
    if (fd < 0 || length <= 0)
        return;
    // Qt may still hold some of the bytes; they must reach the system first.
    if (!file.flush())
        return;
    ::sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file);
    Q_UNUSED(offset);
    Q_UNUSED(length);
#endif
}

} // namespace Writeback
