// A write beyond the file-size limit (ulimit -f) fails with EFBIG, as on a full disk, instead of
// ending the process with SIGXFSZ: the writer then reports it and removes its temporary file.
#pragma once

namespace fw {

// Once, at the start of main, for the whole process.
void IgnoreFileSizeSignal();

} // namespace fw
