// generated from the UCD
