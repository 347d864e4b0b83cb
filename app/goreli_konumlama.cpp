// app.so keeps its relative relocations packed (--pack-dyn-relocs=relr, app/CMakeLists.txt): a
// few kilobytes of bitmaps instead of 130,000 entries of 24 bytes that the loader read at every
// start. The C library applies them only for an object that names the version that brought
// them (GLIBC_ABI_DT_RELR, 2.36) and refuses to load one that does not; this linker does not
// add that name by itself. One reference to the version's own symbol makes it a requirement of
// app.so, as it is of every object linked with packed relocations.
asm(".section .data.rel.ro.tarvix_goreli_konumlama,\"aw\",@progbits\n"
    ".p2align 3\n"
    ".quad GLIBC_ABI_DT_RELR\n"
    ".text\n");
