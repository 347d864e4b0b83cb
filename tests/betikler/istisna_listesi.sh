# What the tests of the source checks with an exceptions list share. Sourced by such a test, which
# has set betik (the check), kok (its small tree), denetle (runs the check; sets kod and cikti) and
# basarisiz.
#
#   istisnalar_denenir LISTE DOSYA BULGU1 BULGU2
#
# With the findings BULGU1 and BULGU2 planted in DOSYA (paths relative to kok): a list naming both
# passes (comments read), a list naming the file passes, an entry that matches nothing fails and is
# named for removal, a line the list cannot read ends with 2, a root without app/ ends with 2, and
# the project's own tree passes.
istisnalar_denenir() {
    local liste="$kok/$1" dosya="$2" bulgu1="$3" bulgu2="$4"
    mkdir -p "$(dirname "$liste")"
    printf '%s\n' '# the reason they stay' "$dosya:$bulgu1" "$dosya:$bulgu2   # another reason" >"$liste"
    denetle
    [ "$kod" -eq 0 ] || basarisiz "istisna listesindeki bulgular geçmedi ($kod): $cikti"
    echo "$dosya" >"$liste"
    denetle
    [ "$kod" -eq 0 ] || basarisiz "listedeki dosya geçmedi ($kod): $cikti"
    printf '%s\n' "$dosya:$bulgu1" "$dosya:$bulgu2" 'app/eski/gitti.cpp' >"$liste"
    denetle
    [ "$kod" -eq 1 ] || basarisiz "eşleşmeyen istisna ile çıkış kodu $kod"
    printf '%s\n' "$cikti" | grep >/dev/null "silinmeli: app/eski/gitti.cpp" ||
        basarisiz "eşleşmeyen istisna söylenmedi: $cikti"

    echo 'iki sözcük' >>"$liste"
    denetle
    [ "$kod" -eq 2 ] || basarisiz "bozuk istisna satırı için çıkış kodu $kod"
    "$betik" "$kok/yok" >/dev/null 2>&1
    [ $? -eq 2 ] || basarisiz "olmayan kök 2 ile bitmedi"

    cikti="$("$betik" 2>&1)"
    kod=$?
    [ "$kod" -eq 0 ] || basarisiz "projenin kendi ağacı geçmiyor: $cikti"
}
