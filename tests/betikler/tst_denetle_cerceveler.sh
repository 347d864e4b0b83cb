#!/usr/bin/env bash
# The frame check on a small tree of its own: a window, a page and a list controller on the frame
# pass, and so do comments and a module's galleries; a planted hand-built editor window, editing
# page and list controller fail with their lines (also a controller whose page the types cannot see
# as rows, kept in a std::optional or a JSON value, or whose busy flag sits in a module base); a
# listed file or finding passes, and a listed one that is gone fails; the project's own tree passes. A drawer or an invoice dialog that asks
# through the editor's guard passes, as does a box with a frame of its own opened by formKutusuAc;
# the invoice dialog not declared an editor fails. The cafe kit's frame and a plain dialog are boxes
# too (made, or subclassed in the header of the same name), and the cafe kit's fields are input; a
# window of its own frame that holds the leave guard itself passes.
set -uo pipefail
betik="$1"
kok="$(mktemp -d)"
trap 'rm -rf "$kok"' EXIT
hata=0
basarisiz() { echo "BAŞARISIZ: $*"; hata=1; }
. "$(dirname "${BASH_SOURCE[0]}")/istisna_listesi.sh"

yaz() { mkdir -p "$(dirname "$kok/$1")"; cat >"$kok/$1"; }

yaz app/ekranlar/finans/hareket_penceresi.cpp <<'KOD'
auto *g = new DpxGirdi({});
auto *p = new DpxFormPenceresi({.baslik = QStringLiteral("Hareket"), .birincilEtiket = QStringLiteral("Kaydet")});
co_await formPenceresiAc(baglam, p);
KOD
yaz app/ekranlar/depo/liste_denetleyici.h <<'KOD'
class UrunListesi : public SayfaliListe<UrunSorgusu, UrunSayfasi> {
    bool yukleniyor() const;
    QList<Urun> satirlar;
    int sayfa = 1;
};
KOD
yaz app/ekranlar/cari/ayar_sayfasi.cpp <<'KOD'
// An old page said "Kaydet" beside new DpxPencere and a QLineEdit.
auto *c = new DpxFormCercevesi({.kaydetEtiketi = QStringLiteral("Kaydet")});
auto *g = new QLineEdit(c);
KOD
# A drawer and an invoice dialog that keep their own frame but ask through the editor's guard.
yaz app/ekranlar/finans/masraf_cekmecesi.cpp <<'KOD'
auto *g = new DpxGirdi({});
auto *k = new DpxDugme({.etiket = QStringLiteral("Kaydet")});
const QPointer<FormBekcisi> bekci = formPenceresiBekcisi(govde, kirli);
co_await finCekmece(baglam, cekmece, 540, izin);
KOD
yaz app/ekranlar/fatura/not_penceresi.cpp <<'KOD'
FatNotPenceresi::FatNotPenceresi() : FatYazmaPenceresi(oturum, {.etiket = QStringLiteral("Kaydet"), .duzenleyici = true}) {
    alan_ = new FatNotAlani(azami_, 4, 10);
}
const QVariant sonuc = co_await FatYazmaPenceresi::ac(baglam, p);
KOD
# A box with a frame of its own (a module kit's) opened with the editor window's ways.
yaz app/ekranlar/kafe/masa_penceresi.cpp <<'KOD'
auto *g = new QLineEdit(icerik);
auto *k = new KfDugme({.etiket = QStringLiteral("Kaydet")});
const QVariant onay = co_await dpxDiyalogAc(baglam, soru);
const QVariant sonuc = co_await formKutusuAc(baglam, pencere, ayar);
KOD
# A window of its own frame that makes the leave guard and asks it before closing.
yaz app/ekranlar/kafe/urun_penceresi.cpp <<'KOD'
auto *g = new KfGirdi({});
auto *k = new KfDugme({.etiket = QStringLiteral("Kaydet")});
bekci_ = new FormBekcisi(oturum, this, this);
const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, ayar);
KOD
yaz app/ekranlar/cari/araclar/galeri/main.cpp <<'KOD'
auto *p = new DpxPencere({.birincilEtiket = QStringLiteral("Kaydet")});
auto *g = new QLineEdit(p);
KOD

denetle() { cikti="$("$betik" "$kok" 2>&1)"; kod=$?; }

denetle
[ "$kod" -eq 0 ] || basarisiz "temiz ağaç için çıkış kodu $kod: $cikti"

# Each hand-built form, planted as a file of its own: what the check reports and where.
while IFS='|' read -r dosya icerik beklenen; do
    printf '%b\n' "$icerik" | yaz "$dosya"
    denetle
    [ "$kod" -eq 1 ] || basarisiz "$dosya için çıkış kodu $kod"
    printf '%s\n' "$cikti" | grep -qF "$dosya:$beklenen" || basarisiz "$dosya bildirilmedi: $cikti"
    rm "$kok/$dosya"
done <<'SATIRLAR'
app/ekranlar/kafe/masa_penceresi.cpp|auto *g = new DpxGirdi({});\nDpxPencere::Ayar ayar;\nayar.mesgulEtiket = QStringLiteral("Kaydediliyor");|2: pencere
app/ekranlar/kafe/not_penceresi.cpp|auto *n = new QPlainTextEdit;\nconst QVariant v = co_await dpxDiyalogAc(baglam, kutu);\nauto *k = new DpxDugme({.etiket = QStringLiteral("Kaydet")});|2: pencere
app/ekranlar/fatura/kategori_penceresi.cpp|auto *a = new FatNotAlani(50, 2, 4);\nconst QVariant v = co_await FatYazmaPenceresi::ac(baglam, p);\nFatYazmaPenceresi(oturum, {.etiket = QStringLiteral("Kaydet")});|2: pencere
app/ekranlar/kargo/ayar_karti.cpp|auto *g = new QLineEdit(this);\nauto *k = new DpxDugme({.etiket = QStringLiteral("Değişiklikleri Kaydet")});|2: sayfa
app/ekranlar/cari/liste_denetleyici.h|class CariListeDenetleyici : public QObject {\n    bool yukleniyor_ = false;\n    int sayfa_ = 1;\n    QList<Cari> satirlar_;\n};|1: liste:CariListeDenetleyici
app/ekranlar/geliver/gl_liste.h|class GlListe : public QObject {\n    bool yukleniyor_ = false;\n    int nesil_ = 0;\n    std::optional<GlSayfasi> sayfa_;\n};|1: liste:GlListe
app/ekranlar/kasa/gecmis_liste.h|struct KsGecmisSayfasi {\n    QList<KsFis> fisler;\n    int toplamKayit = 0;\n};\nclass KsGecmisListesi : public QObject {\n    bool yukleniyor_ = false;\n    int yuklemeNo_ = 0;\n    std::optional<KsGecmisSayfasi> sayfa_;\n};|5: liste:KsGecmisListesi
app/ekranlar/kafe/indirim_penceresi.cpp|auto *g = new KfGirdi({});\nauto *p = new KfPencere({.baslik = QStringLiteral("İndirim")});\nauto *k = new KfDugme({.etiket = QStringLiteral("Kaydet")});|2: pencere
app/ekranlar/kafe/ayar_penceresi.cpp|KfPencere::Ayar ayar;\nauto *s = new KfSecici<int>(1, {}, {});\nauto *k = new KfDugme({.etiket = QStringLiteral("Kaydet")});|1: pencere
app/giris/sunucu_penceresi.cpp|QDialog kutu(this);\nauto *g = new QLineEdit(&kutu);\nauto *k = new QPushButton(QStringLiteral("Kaydet"), &kutu);|1: pencere
app/ekranlar/kargo/not_penceresi.cpp|auto *d = new QDialog(this);\nauto *g = new QPlainTextEdit(d);\nauto *k = new QPushButton(QStringLiteral("Kaydet"), d);|1: pencere
app/ekranlar/pazaryeri/kanal_liste.h|class PzKanalTemeli : public QWidget {\nprotected:\n    bool yukleniyor_ = false;\n};\nclass PzKanalListesi : public PzKanalTemeli {\n    int istekNo_ = 0;\n    Json sayfa_;\n};|5: liste:PzKanalListesi
SATIRLAR

# A dialog subclassed in a header, its fields and save in the source file: reported in the header.
for taban in QDialog KfPencere; do
    printf '%b\n' "#pragma once\nclass AyarPenceresi : public $taban {\n    Q_OBJECT\n};" | yaz app/giris/ayar_penceresi.h
    printf '%b\n' 'auto *g = new QLineEdit(this);\nauto *k = new QPushButton(QStringLiteral("Kaydet"), this);' |
        yaz app/giris/ayar_penceresi.cpp
    denetle
    [ "$kod" -eq 1 ] || basarisiz "$taban alt sınıfı için çıkış kodu $kod"
    printf '%s\n' "$cikti" | grep -qF "app/giris/ayar_penceresi.h:2: pencere" || basarisiz "$taban alt sınıfı bildirilmedi: $cikti"
    rm "$kok/app/giris/ayar_penceresi.h" "$kok/app/giris/ayar_penceresi.cpp"
done

# A listed finding passes, a listed file passes whole; an entry that is gone fails.
printf '%b\n' 'auto *g = new DpxGirdi({});\nDpxPencere::Ayar ayar;\nayar.mesgulEtiket = QStringLiteral("Kaydediliyor");' |
    yaz app/ekranlar/kafe/masa_penceresi.cpp
printf '%b\n' 'class KafeListeDenetleyici : public QObject {\n    bool yukleniyor_ = false;\n    int sayfa_ = 1;\n    QList<Masa> satirlar_;\n};' |
    yaz app/ekranlar/kafe/masa_penceresi.h
istisnalar_denenir_iki() {
    local liste="$kok/scripts/denetle_cerceveler.istisnalar"
    mkdir -p "$(dirname "$liste")"
    printf '%s\n' '# why they stay' 'app/ekranlar/kafe/masa_penceresi.cpp:pencere' \
        'app/ekranlar/kafe/masa_penceresi.h:liste:KafeListeDenetleyici   # another reason' >"$liste"
    denetle
    [ "$kod" -eq 0 ] || basarisiz "istisna listesindeki bulgular geçmedi ($kod): $cikti"
    rm "$liste"
}
istisnalar_denenir_iki
rm "$kok/app/ekranlar/kafe/masa_penceresi.h"
printf '%b\n' 'auto *g = new DpxGirdi({});\nauto *h = new QLineEdit;\nDpxPencere::Ayar ayar;\nayar.birincilEtiket = QStringLiteral("Kaydet");' |
    yaz app/ekranlar/kafe/masa_penceresi.cpp
istisnalar_denenir scripts/denetle_cerceveler.istisnalar app/ekranlar/kafe/masa_penceresi.cpp pencere pencere

exit $hata
