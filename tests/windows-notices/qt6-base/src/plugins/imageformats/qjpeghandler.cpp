// the JPEG reader's plugin
