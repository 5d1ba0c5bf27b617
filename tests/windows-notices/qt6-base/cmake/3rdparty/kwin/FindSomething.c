// the build's own code
