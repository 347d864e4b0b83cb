// Anchor of the kit library; the kit itself is in the files beside this one.
