#!/usr/bin/env bash
# The frame check on a small tree of its own. The tree passes: editor windows on the editor frame
# (opened by formPenceresiAc, a drawer or an invoice dialog asking through the editor's guard, a box
# opened by formKutusuAc, a window holding the leave guard itself), a picker without a primary
# action, a confirmation with nothing to type, a page on its frame, a list on SayfaliListe, comments
# and a module's galleries. Each planted window, in a scratch copy of the tree, fails with its file,
# line and opener, whatever its primary button says: an editor split over an opener, a frame and a
# body file, or over a module's frame under a function that hands the body on; a body that puts
# itself into the frame or that a screen keeps in a member; one whose primary
# is "Oluştur"; one that says "İadeyi Kaydet" and closes whenever no
# save runs; the bare one of a file that opens one framed and one bare editor; the cafe kit's frame,
# a plain dialog (made, or subclassed in a header) and an invoice dialog not declared an editor. The
# same window on the frame passes, and so does one listed in the exceptions, in the tolerated block
# too, where an entry that matches nothing is only named. An editing page and hand-built lists
# fail as before; the project's own tree passes.
set -uo pipefail
# The checks' output is searched by a grep that reads it whole (>/dev/null, not -q): under pipefail
# a grep -q that stops at its first match can end printf with SIGPIPE and fail the pipeline on a
# loaded machine.
betik="$1"
kok="$(mktemp -d)"
trap 'rm -rf "$kok" "$kok.kopya"' EXIT
hata=0
basarisiz() { echo "BAŞARISIZ: $*"; hata=1; }
. "$(dirname "${BASH_SOURCE[0]}")/istisna_listesi.sh"

yaz() { mkdir -p "$(dirname "$kok/$1")"; cat >"$kok/$1"; }

yaz app/ekranlar/finans/hareket_penceresi.cpp <<'KOD'
QCoro::Task<> hareketPenceresiAc(QWidget *baglam) {
    auto *g = new DpxGirdi({});
    auto *p = new DpxFormPenceresi({.baslik = QStringLiteral("Hareket"), .govde = g, .birincilEtiket = QStringLiteral("Kaydet")});
    co_await formPenceresiAc(baglam, p);
}
KOD
# The list base's own headers: the accessors a list must not hide are read from them.
mkdir -p "$kok/app/ekranlar/ortak"
cp "$(dirname "$betik")"/../app/ekranlar/ortak/sayfali_liste*.h "$kok/app/ekranlar/ortak/"
# A list on the base: its own rows' view, an override of a virtual, a page size and a name of the
# other mode's accessors (the numbered mode has no nesil) are its own.
yaz app/ekranlar/depo/liste_denetleyici.h <<'KOD'
class UrunListesi : public SayfaliListe<UrunSorgusu, UrunSayfasi> {
public:
    void tazele() override;
    int nesil() const;
    QList<Urun> satirlar;
    int sayfaBoyutu = 50;
    QString seciliDepoAdi_;
};
KOD
yaz app/ekranlar/cari/ayar_sayfasi.cpp <<'KOD'
// An old page said "Kaydet" beside new DpxPencere and a QLineEdit.
CariAyarSayfasi::CariAyarSayfasi() {
    auto *c = new DpxFormCercevesi({.kaydetEtiketi = QStringLiteral("Kaydet")});
    auto *g = new QLineEdit(c);
}
KOD
# A drawer and an invoice dialog that keep their own frame but ask through the editor's guard.
yaz app/ekranlar/finans/masraf_cekmecesi.cpp <<'KOD'
QCoro::Task<> masrafCekmecesi(QWidget *baglam) {
    auto *g = new DpxGirdi({});
    auto *k = new DpxDugme({.etiket = QStringLiteral("Kaydet")});
    const QPointer<FormBekcisi> bekci = formPenceresiBekcisi(govde, kirli);
    co_await finCekmece(baglam, cekmece, 540, izin);
}
KOD
yaz app/ekranlar/fatura/not_penceresi.h <<'KOD'
class FatNotPenceresi : public FatYazmaPenceresi {
    FatNotAlani *alan_;
};
KOD
yaz app/ekranlar/fatura/not_penceresi.cpp <<'KOD'
FatNotPenceresi::FatNotPenceresi() : FatYazmaPenceresi(oturum, {.etiket = QStringLiteral("Kaydet"), .duzenleyici = true}) {
    alan_ = new FatNotAlani(azami_, 4, 10);
}
QCoro::Task<> fatNotPenceresiAc(QWidget *baglam) {
    auto *p = new FatNotPenceresi();
    const QVariant sonuc = co_await FatYazmaPenceresi::ac(baglam, p);
}
KOD
# A box with a frame of its own (a module kit's) opened with the editor window's ways.
yaz app/ekranlar/kafe/masa_penceresi.cpp <<'KOD'
QCoro::Task<> kafeMasaPenceresi(QWidget *baglam) {
    auto *g = new QLineEdit(icerik);
    auto *k = new KfDugme({.etiket = QStringLiteral("Kaydet")});
    auto *pencere = new KfPencere({.baslik = QStringLiteral("Masa"), .icerik = icerik, .eylemler = {k}});
    const QVariant sonuc = co_await formKutusuAc(baglam, pencere, ayar);
}
KOD
# A window of its own frame that makes the leave guard and asks it before closing.
yaz app/ekranlar/kafe/urun_penceresi.cpp <<'KOD'
QCoro::Task<> kafeUrunPenceresi(QWidget *baglam) {
    auto *g = new KfGirdi({});
    auto *k = new KfDugme({.etiket = QStringLiteral("Kaydet")});
    auto *pencere = new KfPencere({.icerik = icerik, .eylemler = {k}});
    bekci_ = new FormBekcisi(oturum, pencere, pencere);
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, ayar);
}
KOD
# A picker: its search finds the rows and a row's click is the answer; the frame has no primary.
yaz app/ekranlar/depo/secici_penceresi.cpp <<'KOD'
QCoro::Task<> depoUrunSec(QWidget *baglam) {
    auto *govde = new QWidget;
    auto *ara = new DpxGirdi({.ipucu = QStringLiteral("Ara")}, govde);
    auto *p = new DpxPencere({.baslik = QStringLiteral("Ürün seç"), .govde = govde});
    co_await dpxDiyalogAc(baglam, p);
}
KOD
# A confirmation: a primary action over a body with nothing to type.
yaz app/ekranlar/depo/onay_penceresi.cpp <<'KOD'
QCoro::Task<> depoSilOnayi(QWidget *baglam) {
    auto *govde = new QLabel(QStringLiteral("Silinsin mi? new DpxGirdi"));
    auto *p = new DpxPencere({.govde = govde, .birincilEylem = [] {}, .birincilEtiket = QStringLiteral("Evet, sil")});
    co_await dpxDiyalogAc(baglam, p);
}
KOD
yaz app/ekranlar/cari/araclar/galeri/main.cpp <<'KOD'
int main() {
    auto *p = new DpxPencere({.birincilEtiket = QStringLiteral("Kaydet")});
    auto *g = new QLineEdit(p);
}
KOD

denetle() { cikti="$("$betik" "$kok" 2>&1)"; kod=$?; }

denetle
[ "$kod" -eq 0 ] || basarisiz "temiz ağaç için çıkış kodu $kod: $cikti"

# A row plants its files ("path=text", several joined by " && ", "\n" for a line break) in a
# scratch copy of the tree; the check's exit code and, for a finding, "file:line: finding" are
# expected (and a finding that must not be there after "!").
dene() {
    local ad="$1" dosyalar="$2" beklenenKod="$3" beklenen="$4" olmayan="${5:-}"
    rm -rf "$kok.kopya"
    cp -r "$kok" "$kok.kopya"
    local parca
    while [ -n "$dosyalar" ]; do
        parca="${dosyalar%% && *}"
        [ "$parca" = "$dosyalar" ] && dosyalar="" || dosyalar="${dosyalar#* && }"
        mkdir -p "$(dirname "$kok.kopya/${parca%%=*}")"
        printf '%b\n' "${parca#*=}" >"$kok.kopya/${parca%%=*}"
    done
    local c k
    c="$("$betik" "$kok.kopya" 2>&1)"
    k=$?
    [ "$k" -eq "$beklenenKod" ] || basarisiz "$ad: çıkış kodu $k (beklenen $beklenenKod): $c"
    [ -z "$beklenen" ] || printf '%s\n' "$c" | grep >/dev/null -F "$beklenen" || basarisiz "$ad: '$beklenen' bildirilmedi: $c"
    [ -z "$olmayan" ] || ! printf '%s\n' "$c" | grep >/dev/null -F "$olmayan" || basarisiz "$ad: '$olmayan' bildirilmemeliydi: $c"
}

# The planted windows and what the check says of each.
while IFS='|' read -r ad dosyalar kod beklenen olmayan; do
    [ -n "$ad" ] && [ "${ad:0:1}" != '#' ] || continue
    dene "$ad" "$dosyalar" "$kod" "$beklenen" "$olmayan"
done <<'SATIRLAR'
# An editor split over three files: the body's class holds the input, a frame function makes the bare window over a body it is given, the opener makes the body and shows the frame.
üç dosyaya bölünmüş|app/ekranlar/depo/iade_govdesi.h=class DepoIadeGovdesi : public QWidget {\npublic:\n    explicit DepoIadeGovdesi(QWidget *ust = nullptr);\nprivate:\n    QWidget *miktar_;\n}; && app/ekranlar/depo/iade_govdesi.cpp=DepoIadeGovdesi::DepoIadeGovdesi(QWidget *ust) : QWidget(ust) {\n    miktar_ = new DpxGirdi({});\n} && app/ekranlar/depo/iade_cercevesi.cpp=DpxPencere *depoIadeCercevesi(QWidget *govde, std::function<void()> tamam) {\n    return new DpxPencere({.govde = govde, .birincilEylem = tamam, .birincilEtiket = QStringLiteral("Tamam")});\n} && app/ekranlar/depo/iade_acici.cpp=QCoro::Task<> depoIadeAc(QWidget *baglam) {\n    auto *govde = new DepoIadeGovdesi;\n    co_await dpxDiyalogAc(baglam, depoIadeCercevesi(govde, [] {}));\n}|1|app/ekranlar/depo/iade_acici.cpp:3: pencere:depoIadeAc
# The same over a module's frame that takes the kit frame's whole settings, under a function that hands the body on.
iki kat çerçeve|app/ekranlar/depo/depo_cercevesi.cpp=QCoro::Task<QVariant> depoFormuAc(QWidget *baglam, DpxPencere::Ayar ayar) {\n    co_return co_await dpxDiyalogAc(baglam, new DpxPencere(std::move(ayar)));\n} && app/ekranlar/depo/depo_kayit.cpp=QCoro::Task<QVariant> depoKayitPenceresi(QWidget *baglam, QWidget *govde, QString etiket) {\n    DpxPencere::Ayar ayar;\n    ayar.govde = govde;\n    ayar.birincilEtiket = etiket;\n    co_return co_await depoFormuAc(baglam, std::move(ayar));\n} && app/ekranlar/depo/sayim_acici.cpp=QCoro::Task<> depoSayimAc(QWidget *baglam) {\n    auto *govde = new QWidget;\n    auto *ad = new DpxGirdi({}, govde);\n    co_await depoKayitPenceresi(baglam, govde, QStringLiteral("Başlat"));\n}|1|app/ekranlar/depo/sayim_acici.cpp:4: pencere:depoSayimAc
# A body that puts itself into the frame, and one a screen keeps in a member.
kendini açan gövde|app/ekranlar/depo/not_govdesi.h=class DepoNotGovdesi : public QWidget {\n    QPlainTextEdit *not_;\n}; && app/ekranlar/depo/not_govdesi.cpp=void DepoNotGovdesi::goster() {\n    auto *p = new DpxPencere({.govde = this, .birincilEtiket = QStringLiteral("Tamam")});\n}|1|app/ekranlar/depo/not_govdesi.cpp:2: pencere:DepoNotGovdesi::goster
üyedeki gövde|app/ekranlar/depo/not_govdesi.h=class DepoNotGovdesi : public QWidget {\n    QPlainTextEdit *not_;\n}; && app/ekranlar/depo/depo_ekrani.h=class DepoEkrani : public QWidget {\n    QPointer<DepoNotGovdesi> govde_;\n}; && app/ekranlar/depo/depo_ekrani.cpp=void DepoEkrani::notAc() {\n    auto *p = new DpxPencere({.govde = govde_, .birincilEtiket = QStringLiteral("Tamam")});\n}|1|app/ekranlar/depo/depo_ekrani.cpp:2: pencere:DepoEkrani::notAc
birincili Oluştur|app/ekranlar/eticaret/kupon_penceresi.cpp=QCoro::Task<> kuponOlustur(QWidget *baglam) {\n    auto *govde = new QWidget;\n    auto *kod = new DpxGirdi({}, govde);\n    auto *p = new DpxPencere({.baslik = QStringLiteral("Kupon"), .govde = govde, .birincilEtiket = QStringLiteral("Oluştur")});\n    co_await dpxDiyalogAc(baglam, p);\n}|1|app/ekranlar/eticaret/kupon_penceresi.cpp:4: pencere:kuponOlustur
kaydetmiyorken kapanan|app/ekranlar/satis/iade_penceresi.cpp=QCoro::Task<> SatisIadeEkrani::iadeAl() {\n    auto *govde = new SatisIadeGovdesi(this);\n    auto *not_ = new QPlainTextEdit(govde);\n    DpxPencere::Ayar ayar;\n    ayar.govde = govde;\n    ayar.birincilEtiket = QStringLiteral("İadeyi Kaydet");\n    ayar.birincilEylem = [govde] { govde->kaydet(); };\n    auto *pencere = new DpxPencere(std::move(ayar));\n    DpxDiyalogAyari d;\n    d.kapatmaIzni = [govde] { return !govde->mesgul(); };\n    co_await dpxDiyalogAc(this, pencere, d);\n}|1|app/ekranlar/satis/iade_penceresi.cpp:8: pencere:SatisIadeEkrani::iadeAl
biri çerçeveli biri çıplak|app/ekranlar/depo/iki_pencere.cpp=QCoro::Task<> depoAdiDuzenle(QWidget *baglam) {\n    auto *g = new DpxGirdi({});\n    auto *p = new DpxFormPenceresi({.govde = g, .birincilEtiket = QStringLiteral("Kaydet")});\n    co_await formPenceresiAc(baglam, p);\n}\n\nQCoro::Task<> depoNotuDuzenle(QWidget *baglam) {\n    auto *g = new QTextEdit;\n    auto *p = new DpxPencere({.govde = g, .birincilEylem = [] {}, .birincilEtiket = QStringLiteral("Kaydet")});\n    co_await dpxDiyalogAc(baglam, p);\n}|1|app/ekranlar/depo/iki_pencere.cpp:9: pencere:depoNotuDuzenle|pencere:depoAdiDuzenle
kafe kitinin çerçevesi|app/ekranlar/kafe/indirim_penceresi.cpp=QCoro::Task<> kafeIndirim(QWidget *baglam) {\n    auto *g = new KfGirdi({});\n    auto *k = new KfDugme({.etiket = QStringLiteral("Uygula")});\n    auto *p = new KfPencere({.baslik = QStringLiteral("İndirim"), .icerik = g, .eylemler = {k}});\n    co_await dpxDiyalogAc(baglam, p);\n}|1|app/ekranlar/kafe/indirim_penceresi.cpp:4: pencere:kafeIndirim
yığında düz diyalog|app/giris/sunucu_penceresi.cpp=void GirisEkrani::sunucuSor() {\n    QDialog kutu(this);\n    auto *g = new QLineEdit(&kutu);\n    auto *k = new QPushButton(QStringLiteral("Bağlan"), &kutu);\n    kutu.exec();\n}|1|app/giris/sunucu_penceresi.cpp:2: pencere:GirisEkrani::sunucuSor
kendi gövdeli kutu|app/ekranlar/kargo/not_kutusu.h=class KargoNotKutusu : public QWidget {\n    QPlainTextEdit *not_;\n    DpxDugme *gonder_;\n}; && app/ekranlar/kargo/not_acici.cpp=QCoro::Task<> kargoNotuSor(QWidget *baglam) {\n    co_await dpxDiyalogAc(baglam, new KargoNotKutusu);\n}|1|app/ekranlar/kargo/not_acici.cpp:2: pencere:kargoNotuSor
düzenleyici denmemiş fatura|app/ekranlar/fatura/kategori_penceresi.h=class FatKategoriPenceresi : public FatYazmaPenceresi {\n    FatNotAlani *alan_;\n}; && app/ekranlar/fatura/kategori_penceresi.cpp=FatKategoriPenceresi::FatKategoriPenceresi() : FatYazmaPenceresi(oturum, {.etiket = QStringLiteral("Ekle")}) {\n    alan_ = new FatNotAlani(50, 2, 4);\n}\nQCoro::Task<> fatKategoriAc(QWidget *baglam) {\n    auto *p = new FatKategoriPenceresi();\n    const QVariant v = co_await FatYazmaPenceresi::ac(baglam, p);\n}|1|app/ekranlar/fatura/kategori_penceresi.cpp:6: pencere:fatKategoriAc
# The same windows on the frame pass; so does one listed in the exceptions, in the tolerated block too.
çerçevedeki pencere|app/ekranlar/eticaret/kupon_penceresi.cpp=QCoro::Task<> kuponOlustur(QWidget *baglam) {\n    auto *govde = new QWidget;\n    auto *kod = new DpxGirdi({}, govde);\n    auto *p = new DpxFormPenceresi({.baslik = QStringLiteral("Kupon"), .govde = govde, .birincilEtiket = QStringLiteral("Oluştur")});\n    co_await formPenceresiAc(baglam, p);\n}|0||
çerçevedeki bölünmüş|app/ekranlar/depo/iade_govdesi.h=class DepoIadeGovdesi : public QWidget {\n    DpxGirdi *miktar_;\n    DpxFormDurumu *durum_;\n}; && app/ekranlar/depo/iade_cercevesi.cpp=DpxPencere *depoIadeCercevesi(QWidget *govde, std::function<void()> tamam) {\n    return new DpxPencere({.govde = govde, .birincilEylem = tamam, .birincilEtiket = QStringLiteral("Tamam")});\n} && app/ekranlar/depo/iade_acici.cpp=QCoro::Task<> depoIadeAc(QWidget *baglam) {\n    auto *govde = new DepoIadeGovdesi;\n    co_await dpxDiyalogAc(baglam, depoIadeCercevesi(govde, [] {}));\n}|0||
listedeki istisna|app/ekranlar/eticaret/kupon_penceresi.cpp=QCoro::Task<> kuponOlustur(QWidget *baglam) {\n    auto *govde = new QWidget;\n    auto *kod = new DpxGirdi({}, govde);\n    auto *p = new DpxPencere({.govde = govde, .birincilEtiket = QStringLiteral("Oluştur")});\n    co_await dpxDiyalogAc(baglam, p);\n} && scripts/denetle_cerceveler.istisnalar=app/ekranlar/eticaret/kupon_penceresi.cpp:pencere:kuponOlustur   # picker: the code typed only looks a coupon up|0||
hoşgörülen istisna|app/ekranlar/eticaret/kupon_penceresi.cpp=QCoro::Task<> kuponOlustur(QWidget *baglam) {\n    auto *govde = new QWidget;\n    auto *kod = new DpxGirdi({}, govde);\n    auto *p = new DpxPencere({.govde = govde, .birincilEtiket = QStringLiteral("Oluştur")});\n    co_await dpxDiyalogAc(baglam, p);\n} && scripts/denetle_cerceveler.istisnalar=[hoşgörülen]\napp/ekranlar/eticaret/kupon_penceresi.cpp:pencere:kuponOlustur\napp/ekranlar/eski/gitti.cpp:pencere:gitti|0|hoşgörülenlerden silinebilir: app/ekranlar/eski/gitti.cpp:pencere:gitti|
# An editing page and the hand-built lists.
düzenleyen sayfa|app/ekranlar/kargo/ayar_karti.cpp=KargoAyarKarti::KargoAyarKarti() {\n    auto *g = new QLineEdit(this);\n    auto *k = new DpxDugme({.etiket = QStringLiteral("Değişiklikleri Kaydet")});\n}|1|app/ekranlar/kargo/ayar_karti.cpp:3: sayfa
kendi sayfalı liste|app/ekranlar/cari/liste_denetleyici.h=class CariListeDenetleyici : public QObject {\n    bool yukleniyor_ = false;\n    int sayfa_ = 1;\n    QList<Cari> satirlar_;\n};|1|app/ekranlar/cari/liste_denetleyici.h:1: liste:CariListeDenetleyici
optional sayfalı liste|app/ekranlar/geliver/gl_liste.h=class GlListe : public QObject {\n    bool yukleniyor_ = false;\n    int nesil_ = 0;\n    std::optional<GlSayfasi> sayfa_;\n};|1|app/ekranlar/geliver/gl_liste.h:1: liste:GlListe
kayıt türlü liste|app/ekranlar/kasa/gecmis_liste.h=struct KsGecmisSayfasi {\n    QList<KsFis> fisler;\n    int toplamKayit = 0;\n};\nclass KsGecmisListesi : public QObject {\n    bool yukleniyor_ = false;\n    int yuklemeNo_ = 0;\n    std::optional<KsGecmisSayfasi> sayfa_;\n};|1|app/ekranlar/kasa/gecmis_liste.h:5: liste:KsGecmisListesi
tabanında bayraklı liste|app/ekranlar/pazaryeri/kanal_liste.h=class PzKanalTemeli : public QWidget {\nprotected:\n    bool yukleniyor_ = false;\n};\nclass PzKanalListesi : public PzKanalTemeli {\n    int istekNo_ = 0;\n    Json sayfa_;\n};|1|app/ekranlar/pazaryeri/kanal_liste.h:5: liste:PzKanalListesi
# A list on the base that keeps the base's state beside it: a page (whatever its name says before "sayfa"), its own page steps over the query's page (a hook of the base it overrides is none), a search text or pause, a selected row, or an accessor declared again (read from the base's headers, by the mode it names; a name of the base's signals is no accessor), in itself or in a base of the program under the list base.
kendi sayfası|app/ekranlar/depo/sayfa_listesi.h=class DepoSayfaListesi : public SayfaliListe<DepoSorgusu, DepoSayfasi> {\n    QList<Depo> satirlar;\n    int mevcutSayfa_ = 1;\n};|1|app/ekranlar/depo/sayfa_listesi.h:3: liste:DepoSayfaListesi:mevcutSayfa_
kendi araması|app/ekranlar/depo/arama_listesi.h=class DepoAramaListesi : public SayfaliListe<DepoSorgusu, DepoSayfasi> {\n    QString aramaMetni_;\n    QTimer *aramaZamanlayici_ = nullptr;\n};|1|app/ekranlar/depo/arama_listesi.h:2: liste:DepoAramaListesi:aramaMetni_|
kendi araması zamanlayıcısı|app/ekranlar/depo/arama_listesi.h=class DepoAramaListesi : public SayfaliListe<DepoSorgusu, DepoSayfasi> {\n    QTimer aramaBeklemesi_;\n};|1|app/ekranlar/depo/arama_listesi.h:2: liste:DepoAramaListesi:aramaBeklemesi_
kendi seçimi|app/ekranlar/depo/secim_listesi.h=class DepoSecimListesi : public SayfaliListe<DepoSorgusu, DepoSayfasi, SayfaliListeModu::tumu> {\n    std::optional<qint64> seciliId_;\n};|1|app/ekranlar/depo/secim_listesi.h:2: liste:DepoSecimListesi:seciliId_
gizlenen erişim|app/ekranlar/depo/gizli_liste.h=class DepoGizliListe : public SayfaliListe<DepoSorgusu, DepoSayfasi> {\npublic:\n    bool yukleniyor() const { return yukleniyor_; }\n};|1|app/ekranlar/depo/gizli_liste.h:3: liste:DepoGizliListe:yukleniyor()
öbür kipin erişimi|app/ekranlar/depo/tum_liste.h=class DepoTumListe : public SayfaliListe<DepoSorgusu, DepoSayfasi, SayfaliListeModu::tumu> {\npublic:\n    int nesil() const;\n    void sec(qint64 id);\n};|1|app/ekranlar/depo/tum_liste.h:3: liste:DepoTumListe:nesil()
kendi sayfa adımları|app/ekranlar/kasa/fis_listesi.h=class KsFisListesi : public SayfaliListe<KsFisSorgusu, KsFisSayfasi, SayfaliListeModu::tumu> {\npublic:\n    int istenenSayfa() const { return sorgu().sayfa; }\n    void oncekiSayfa();\n    void sonrakiSayfa();\n};|1|app/ekranlar/kasa/fis_listesi.h:4: liste:KsFisListesi:oncekiSayfa()
kendi istenen sayfası|app/ekranlar/kasa/fis_listesi.h=class KsFisListesi : public SayfaliListe<KsFisSorgusu, KsFisSayfasi> {\n    qint64 istenenSayfa_ = 1;\n};|1|app/ekranlar/kasa/fis_listesi.h:2: liste:KsFisListesi:istenenSayfa_
tabanın kancası|app/ekranlar/kasa/fis_listesi.h=class KsFisListesi : public SayfaliListe<KsFisSorgusu, KsFisSayfasi, SayfaliListeModu::dahaYukle> {\nprotected:\n    int sayfaNo(const KsFisSayfasi &p) const override { return int(p.sayfa); }\n    qint64 sayfaBoyutu_ = 50;\n};|0||
tabanın altındaki taban|app/ekranlar/finans/fin_liste.h=template <class S, class P> class FinListe : public SayfaliListe<S, P> {\nprotected:\n    int sayfaNo_ = 1;\n};\nclass CsListesi : public FinListe<CsSorgusu, CsSayfasi> {\n};|1|app/ekranlar/finans/fin_liste.h:3: liste:CsListesi:sayfaNo_
tabandan okunan erişim|app/ekranlar/ortak/sayfali_liste.h=class SayfaliListeTemeli : public QObject {\npublic:\n    bool yeniErisim() const;\n    virtual void yenile();\n};\ntemplate <class S, class P> class SayfaliListe : public SayfaliListeTemeli {\n};\n && app/ekranlar/depo/yeni_liste.h=class DepoYeniListe : public SayfaliListe<A, B> {\npublic:\n    bool yeniErisim() const;\n    void yenile() override;\n};|1|app/ekranlar/depo/yeni_liste.h:3: liste:DepoYeniListe:yeniErisim()|liste:DepoYeniListe:yenile()
tabanın sinyali|app/ekranlar/ortak/sayfali_liste.h=class SayfaliListeTemeli : public QObject {\npublic:\n    bool mesgul() const;\nQ_SIGNALS:\n    void degisti();\n    void seciliDegisti();\n};\ntemplate <class S, class P> class SayfaliListe : public SayfaliListeTemeli {\n};\n && app/ekranlar/depo/kirli_liste.h=class DepoKirliListe : public SayfaliListe<A, B> {\npublic:\n    bool degisti() const;\n    bool seciliDegisti() const;\n};|0||
# The same list clean: the base's page, search and selection, its virtuals overridden.
tabanda duran liste|app/ekranlar/depo/temiz_liste.h=class DepoTemizListe : public SayfaliListe<DepoSorgusu, DepoSayfasi> {\npublic:\n    void tazele() override;\nprotected:\n    DpxSayfaHesabi hesapla(const DepoSayfasi &p) const override;\n    void sayfaGeldi() override;\nprivate:\n    QHash<qint64, QString> adlar_;\n};|0||
SATIRLAR

# A window subclassed in a header, its fields and primary in the source file: reported in the header.
for taban in QDialog KfPencere DpxPencere; do
    dene "$taban alt sınıfı" "app/giris/ayar_penceresi.h=#pragma once\nclass AyarPenceresi : public $taban {\n    Q_OBJECT\n}; && app/giris/ayar_penceresi.cpp=AyarPenceresi::AyarPenceresi() {\n    auto *g = new QLineEdit(this);\n    auto *k = new QPushButton(QStringLiteral(\"Bağlan\"), this);\n    birincilAyarla(QStringLiteral(\"Bağlan\"), [] {});\n}" \
        1 "app/giris/ayar_penceresi.h:2: pencere:AyarPenceresi"
done

# A listed finding passes, a listed file passes whole; an entry that is gone fails (above the
# tolerated block).
printf '%b\n' 'QCoro::Task<> masaAdi(QWidget *b) {\n    auto *g = new DpxGirdi({});\n    co_await dpxDiyalogAc(b, new DpxPencere({.govde = g, .birincilEtiket = QStringLiteral("Tamam")}));\n}' \
    'QCoro::Task<> masaNotu(QWidget *b) {\n    auto *g = new QLineEdit;\n    co_await dpxDiyalogAc(b, new DpxPencere({.govde = g, .birincilEylem = [] {}}));\n}' |
    yaz app/ekranlar/kafe/masa_penceresi.cpp
istisnalar_denenir scripts/denetle_cerceveler.istisnalar app/ekranlar/kafe/masa_penceresi.cpp pencere:masaAdi pencere:masaNotu

exit $hata
