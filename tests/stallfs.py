#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A read-only FUSE mirror of a folder whose reads stall on demand, for the sound tests.

    tests/stallfs.py SOURCE MOUNTPOINT

Names are looked up and files opened at once; reading the bytes of a WAV file waits for as
long as SOURCE holds no file named `.flowing`: a file system that has stopped answering (a network
share gone, a disk spun down), as a program meets it in read(). It runs in the foreground
until it is unmounted (fusermount -u MOUNTPOINT) or terminated.
"""
import errno
import os
import sys
import time

try:
    from fusepy import FUSE, FuseOSError, Operations  # Debian's python3-fusepy
except ImportError:
    from fuse import FUSE, FuseOSError, Operations


class StallFs(Operations):
    def __init__(self, source):
        self.source = source

    def _path(self, name):
        return os.path.join(self.source, name.lstrip('/'))

    def getattr(self, name, fh=None):
        try:
            st = os.lstat(self._path(name))
        except OSError as error:
            raise FuseOSError(error.errno)
        return {key: getattr(st, key) for key in
                ('st_mode', 'st_size', 'st_nlink', 'st_uid', 'st_gid', 'st_atime', 'st_mtime', 'st_ctime')}

    def readdir(self, name, fh):
        return ['.', '..'] + os.listdir(self._path(name))

    def open(self, name, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise FuseOSError(errno.EROFS)
        return os.open(self._path(name), os.O_RDONLY)

    def read(self, name, size, offset, fh):
        while name.endswith('.wav') and not os.path.exists(os.path.join(self.source, '.flowing')):
            time.sleep(0.05)
        return os.pread(fh, size, offset)

    def release(self, name, fh):
        os.close(fh)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit('usage: stallfs.py SOURCE MOUNTPOINT')
    # Threads, so that a stalled read holds only its own caller; direct_io, so that the
    # kernel's page cache never answers a read in the file system's place.
    FUSE(StallFs(os.path.abspath(sys.argv[1])), sys.argv[2], foreground=True, nothreads=False,
         ro=True, direct_io=True)
