# tarvix_modul(<ad> SOURCES ... [LIBS ...]): the library app_<ad> of one business module, from its
# folder app/ekranlar/<ad>/. It sees the seam (app_modul: the route table, the placeholder screens
# and ModulKaydi) and is linked into the module list (app_moduller), which the shell reaches.
function(tarvix_modul ad)
    cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
    tarvix_kutuphane(app_${ad} SOURCES ${M_SOURCES} LIBS app_modul ${M_LIBS})
    set_property(GLOBAL APPEND PROPERTY TARVIX_MODUL_KUTUPHANELERI app_${ad})
endfunction()
