// adler32
