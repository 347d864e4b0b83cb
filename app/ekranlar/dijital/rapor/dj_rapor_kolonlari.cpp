/*
 * Turns the rows of a report into columns, cell texts, totals and a CSV text. djRaporKolonlari
 * first takes the ready-made columns of the report type whose keys occur in the rows, then makes a
 * guessed column for each leftover key fit to be shown. A cell is read through the column's list
 * of keys, tried in order, and the public readers and the CSV writer share the same inner
 * functions for it, so both give the same text for a value that is not a number or a date. The
 * lookup tables are function-local statics, built on first use and read-only afterwards.
 */
#include "app/ekranlar/dijital/rapor/dj_rapor_kolonlari.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/kit/dpx_sayi.h"

#include <nlohmann/json.hpp>

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarvix::dijital {

namespace {

using T = DjRaporTipi;

// Wrappers like this one have the signature that a column's bicim field holds. The formatter names
// a code; metin calls it for a value found under the second or a later key of a column.
QString platformBicimi(const QString &k) {
    return platformAdi(k);
}
QString icerikBicimi(const QString &k) {
    return icerikTuruAdi(k);
}
QString enumBicimi(const QString &k) {
    return djEnumAdi(k);
}
QString kalemBicimi(const QString &k) {
    return djKalemAdi(k);
}
QString kaynakBicimi(const QString &k) {
    return djKaynakAdi(k);
}

// A column without a fixed width: genislik stays empty and esnek carries its weight. It is left
// out of the totals row. Labels hold Turkish letters, so they go through fromUtf8. The designated
// initializers must follow the order in which the struct declares its fields, or the code does not
// compile.
DjRaporKolonu esnek(const char *etiket, T tip, QStringList anahtarlar, int esnek, bool vurgulu = false,
                    std::function<QString(const QString &)> bicim = {}) {
    return {.etiket = QString::fromUtf8(etiket),
            .tip = tip,
            .anahtarlar = std::move(anahtarlar),
            .toplanir = false,
            .bicim = std::move(bicim),
            .genislik = std::nullopt,
            .esnek = esnek,
            .vurgulu = vurgulu};
}

// A column with a set width, used for figures, dates and statuses. The caller decides through
// toplanir whether it takes part in the totals row; vurgulu is not named here and keeps its
// default.
DjRaporKolonu sabit(const char *etiket, T tip, QStringList anahtarlar, int genislik, bool toplanir,
                    std::function<QString(const QString &)> bicim = {}, bool isaretli = false) {
    return {.etiket = QString::fromUtf8(etiket),
            .tip = tip,
            .anahtarlar = std::move(anahtarlar),
            .toplanir = toplanir,
            .bicim = std::move(bicim),
            .genislik = genislik,
            .esnek = 16,
            .isaretli = isaretli};
}

// The ready-made columns by report type, in the order they are shown and written. Within a column
// the order of keys matters: the server's label comes first and the raw code after it, because
// metin passes the first key's text through unchanged and formats the later ones. With
// {"kaynak_ad", "kaynak"}, a row that has just kaynak = "plan" reads "İçerik planı". Putting the
// code first would show it raw.
const QHash<QString, QList<DjRaporKolonu>> &tanimlar() {
    static const QHash<QString, QList<DjRaporKolonu>> k{
        {QStringLiteral("icerik"),
         {esnek("Müşteri", T::metin, {"cari_adi"}, 26, true),
          esnek("Platform", T::metin, {"platform_adi", "platform"}, 14, false, platformBicimi),
          esnek("İçerik Türü", T::metin, {"icerik_turu_ad", "icerik_turu"}, 14, false, icerikBicimi),
          esnek("Kaynak", T::metin, {"kaynak_ad", "kaynak"}, 14, false, kaynakBicimi),
          sabit("Planlanan", T::sayi, {"adet"}, 100, true),
          sabit("Yayınlanan", T::sayi, {"yayinlanan"}, 100, true)}},
        {QStringLiteral("reklam"),
         {esnek("Kampanya", T::metin, {"kampanya_adi"}, 24, true),
          esnek("Müşteri", T::metin, {"cari_adi"}, 20), esnek("Platform", T::metin, {"platform_adi"}, 12),
          sabit("Bütçe", T::tutar, {"reklam_butcesi"}, 110, true),
          sabit("Harcanan", T::tutar, {"harcanan_butce"}, 110, true),
          sabit("Tık", T::sayi, {"tiklama"}, 72, true), sabit("Gösterim", T::sayi, {"gosterim"}, 88, true),
          sabit("Dönüşüm", T::sayi, {"donusum"}, 84, true),
          sabit("Başlangıç", T::tarih, {"baslangic_tarihi"}, 96, false),
          sabit("Bitiş", T::tarih, {"bitis_tarihi"}, 96, false),
          sabit("Durum", T::durum, {"durum_ad", "durum"}, 110, false, enumBicimi)}},
        {QStringLiteral("tamamlanan"),
         {esnek("Görev", T::metin, {"baslik"}, 30, true), esnek("Müşteri", T::metin, {"cari_adi"}, 20),
          esnek("Sorumlu", T::metin, {"sorumlu_ad"}, 16),
          sabit("Durum", T::durum, {"durum_ad", "durum"}, 130, false, enumBicimi),
          sabit("Tamamlanma", T::tarih, {"tamamlanma", "updated_at"}, 130, false)}},
        {QStringLiteral("geciken"),
         {esnek("Görev", T::metin, {"baslik"}, 30, true), esnek("Müşteri", T::metin, {"cari_adi"}, 20),
          esnek("Sorumlu", T::metin, {"sorumlu_ad"}, 16),
          sabit("Teslim Tarihi", T::tarih, {"teslim_tarihi"}, 110, false, {}, true),
          sabit("Durum", T::durum, {"durum_ad", "durum"}, 150, false, enumBicimi)}},
        {QStringLiteral("tahsilat"),
         {esnek("Müşteri", T::metin, {"cari_adi"}, 26, true),
          esnek("Kalem", T::metin, {"odeme_kalemi_ad", "odeme_kalemi"}, 18, false, kalemBicimi),
          sabit("Tutar", T::tutar, {"tutar"}, 116, true),
          sabit("Vade", T::tarih, {"vade_tarihi"}, 100, false),
          sabit("Tahsilat", T::tarih, {"tahsilat_tarihi"}, 100, false),
          sabit("Durum", T::durum, {"durum_ad", "efektif_durum", "durum"}, 116, false, enumBicimi)}},
        {QStringLiteral("personel"),
         {esnek("Personel", T::metin, {"ad", "sorumlu_ad", "personel_adi"}, 30, true),
          sabit("Toplam Görev", T::sayi, {"toplam"}, 120, true),
          sabit("Tamamlanan", T::sayi, {"tamamlanan"}, 110, true),
          sabit("Geciken", T::sayi, {"geciken"}, 100, true)}},
        {QStringLiteral("musteri"),
         {esnek("Müşteri", T::metin, {"cari_adi"}, 26, true),
          esnek("Hizmet Tipi", T::metin, {"hizmet_tipi_ad", "hizmet_tipi"}, 18),
          sabit("Aylık Ücret", T::tutar, {"aylik_ucret"}, 112, true),
          sabit("Bu Ay Plan", T::sayi, {"icerik_sayisi"}, 92, true),
          sabit("Bu Ay Gönderi", T::sayi, {"gonderi_sayisi"}, 108, true),
          sabit("Açık Görev", T::sayi, {"acik_gorev"}, 92, true),
          sabit("Bekleyen Tahsilat", T::tutar, {"bekleyen_tutar"}, 130, true)}},
    };
    return k;
}

// Labels for keys that arrive outside the ready-made columns. A code and its "_ad" twin share one
// label, since djRaporKolonlari drops the code when the twin is there. A key missing from this
// table gets its label from djInsanlastir.
const QHash<QString, QString> &bilinenEtiketler() {
    static const QHash<QString, QString> k = [] {
        static const char *const kCiftler[][2] = {{"cari_adi", "Müşteri"},
                                                  {"platform_adi", "Platform"},
                                                  {"platform", "Platform"},
                                                  {"icerik_turu_ad", "İçerik Türü"},
                                                  {"icerik_turu", "İçerik Türü"},
                                                  {"kaynak_ad", "Kaynak"},
                                                  {"adet", "Adet"},
                                                  {"yayinlanan", "Yayınlanan"},
                                                  {"kampanya_adi", "Kampanya"},
                                                  {"reklam_butcesi", "Bütçe"},
                                                  {"harcanan_butce", "Harcanan"},
                                                  {"yonetim_ucreti", "Yönetim Ücreti"},
                                                  {"ort_tiklama_maliyeti", "Ort. Tık Maliyeti"},
                                                  {"tiklama", "Tık"},
                                                  {"gosterim", "Gösterim"},
                                                  {"donusum", "Dönüşüm"},
                                                  {"hedef_ad", "Hedef"},
                                                  {"hedef", "Hedef"},
                                                  {"durum_ad", "Durum"},
                                                  {"durum", "Durum"},
                                                  {"baslangic_tarihi", "Başlangıç"},
                                                  {"bitis_tarihi", "Bitiş"},
                                                  {"baslik", "Başlık"},
                                                  {"sorumlu_ad", "Sorumlu"},
                                                  {"tamamlanma", "Tamamlanma"},
                                                  {"teslim_tarihi", "Teslim Tarihi"},
                                                  {"oncelik_ad", "Öncelik"},
                                                  {"oncelik", "Öncelik"},
                                                  {"odeme_kalemi_ad", "Kalem"},
                                                  {"odeme_kalemi", "Kalem"},
                                                  {"tutar", "Tutar"},
                                                  {"vade_tarihi", "Vade"},
                                                  {"tahsilat_tarihi", "Tahsilat"},
                                                  {"donem_ay", "Dönem Ay"},
                                                  {"donem_yil", "Dönem Yıl"},
                                                  {"fatura_kesildi_mi", "Fatura"},
                                                  {"tahsilat_notlari", "Not"},
                                                  {"ad", "Ad"},
                                                  {"personel_adi", "Personel"},
                                                  {"toplam", "Toplam"},
                                                  {"tamamlanan", "Tamamlanan"},
                                                  {"geciken", "Geciken"},
                                                  {"hizmet_tipi_ad", "Hizmet Tipi"},
                                                  {"hizmet_tipi", "Hizmet Tipi"},
                                                  {"aylik_ucret", "Aylık Ücret"},
                                                  {"icerik_sayisi", "Bu Ay Plan"},
                                                  {"gonderi_sayisi", "Bu Ay Gönderi"},
                                                  {"acik_gorev", "Açık Görev"},
                                                  {"bekleyen_tutar", "Bekleyen Tahsilat"},
                                                  {"kullanici_adi", "Hesap"},
                                                  {"notlar", "Notlar"},
                                                  {"aciklama", "Açıklama"},
                                                  {"created_at", "Oluşturulma"},
                                                  {"updated_at", "Güncelleme"}};
        QHash<QString, QString> h;
        for (const auto &c : kCiftler)
            h.insert(QString::fromUtf8(c[0]), QString::fromUtf8(c[1]));
        return h;
    }();
    return k;
}

// Not null and not blank as text; a number or a flag always has a text, and a plain text is
// looked at in its bytes (only one with other than ASCII characters is read as a QString).
bool dolu(const Json &v) {
    if (v.is_null())
        return false;
    if (v.is_number() || v.is_boolean())
        return true;
    if (v.is_string()) {
        for (const char c : v.get_ref<const std::string &>()) {
            const auto b = static_cast<unsigned char>(c);
            // A byte from 0x80 up belongs to a multi-byte UTF-8 character, which may itself be a
            // space (U+00A0, for one). The bytes alone cannot tell, so the whole text is decoded
            // and trimmed.
            if (b >= 0x80)
                return !crMetin(v).trimmed().isEmpty();
            // '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return;
            // together with the space these are the ASCII characters that trimmed() removes, so
            // both ways agree on what blank means.
            if (b != ' ' && (b < '\t' || b > '\r'))
                return true;
        }
        return false;
    }
    return !crMetin(v).trimmed().isEmpty();
}

// Gives a pointer into the row itself, valid while the row lives and is not changed. Null means
// that the row is no object or lacks the key; a key that is present with a JSON null gives a
// non-null pointer, so callers test the value as well.
const Json *deger(const Json &satir, const std::string &anahtar) {
    if (!satir.is_object())
        return nullptr;
    const auto it = satir.find(anahtar);
    return it == satir.end() ? nullptr : &*it;
}

// Converts the key on each call. Loops over many rows use the std::string overload with keys
// prepared by anahtarlari.
const Json *deger(const Json &satir, const QString &anahtar) {
    return deger(satir, anahtar.toStdString());
}

using Anahtarlar = std::vector<std::string>;

// The column's keys as UTF-8 strings in the same order, which ham and metin rely on. The CSV
// writer makes this list once per column instead of once per cell.
Anahtarlar anahtarlari(const DjRaporKolonu &k) {
    Anahtarlar a;
    a.reserve(size_t(k.anahtarlar.size()));
    for (const QString &s : k.anahtarlar)
        a.push_back(s.toStdString());
    return a;
}

// The first filled value among the keys, as a pointer into the row. A zero or a false counts as
// filled, so it stops the search and does not give way to the next key; a null or blank text does
// give way.
const Json *ham(const Json &satir, const Anahtarlar &anahtarlar) {
    for (const std::string &a : anahtarlar)
        if (const Json *v = deger(satir, a); v && dolu(*v))
            return v;
    return nullptr;
}

// The text of a cell: the first key with a non-blank text wins. It returns an empty string when no
// key has one.
QString metin(const Json &satir, const Anahtarlar &anahtarlar, const DjRaporKolonu &kolon) {
    for (size_t i = 0; i < anahtarlar.size(); ++i) {
        const Json *v = deger(satir, anahtarlar[i]);
        if (!v || v->is_null())
            continue;
        // A flag is worded here and returned before the formatter is reached, since a formatter
        // expects a code.
        if (v->is_boolean())
            return v->get<bool>() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
        const QString t = crMetin(*v).trimmed();
        if (t.isEmpty())
            continue;
        // The first key (i == 0) is meant to carry a text ready for display; the later ones hold
        // codes to be named. For {"kaynak_ad": "", "kaynak": "gonderi"} the blank label is
        // skipped, i is 1 and the result is "Sosyal gönderi". A column with a single key thus
        // never has its formatter called here.
        return i > 0 && kolon.bicim ? kolon.bicim(t) : t;
    }
    return {};
}

// True for a non-empty text made of nothing but a-z and underscores. "ic_kontrol" passes;
// "Gecikti" fails on its capital and "iç kontrol" on the ç and the space.
bool kodGibi(const QString &t) {
    for (const QChar c : t)
        if (!((c >= u'a' && c <= u'z') || c == u'_'))
            return false;
    return !t.isEmpty();
}

// The status shown for a row. A proper label is kept, so durum_ad = "Tamamlandı" comes back as is,
// while durum_ad = "tamamlandi" looks like a code and is named by djEnumAdi.
QString durumEtiketi(const Json &satir, const Anahtarlar &anahtarlar, const DjRaporKolonu &kolon) {
    const QString etiket = metin(satir, anahtarlar, kolon);
    const QString kod = djDurumKodu(satir);
    // A server's own label (capitals, spaces, Turkish letters) is shown as it came; a code is named.
    if (!etiket.isEmpty() && etiket != kod && !kodGibi(etiket))
        return etiket;
    // The row's own code steps in when none of the column's keys has a text. With the keys
    // durum_ad and durum, a row holding just efektif_durum = "gecikti" has an empty etiket, so kod
    // is named and "Gecikti" comes out. With no code either, the cell stays empty.
    const QString ad = etiket.isEmpty() ? kod : etiket;
    return ad.isEmpty() ? QString() : djEnumAdi(ad);
}

// Reads adet ASCII digits from position bas as a number, or gives -1 at the first other character.
// It does no bounds check: the caller must make sure that bas + adet lies within the text. The two
// and four digits asked for here cannot overflow an int.
int rakamlar(QStringView t, qsizetype bas, qsizetype adet) {
    int n = 0;
    for (qsizetype i = bas; i < bas + adet; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// tarihSaat for the server's two plain forms, "2026-03-05" and "2026-03-05 14:07:00", read
// without a date-time parse (a report writes thousands); any other text goes to tarihSaat.
QString csvTarihi(const QString &metin) {
    const QString t = metin.trimmed();
    // These two lengths are what makes the fixed positions below valid: up to index 9 for a date,
    // up to index 18 for a date with time.
    if (t.size() == 10 || t.size() == 19) {
        const int y = rakamlar(t, 0, 4), a = rakamlar(t, 5, 2), g = rakamlar(t, 8, 2);
        const bool ayrac = t[4] == u'-' && t[7] == u'-';
        int sa = 0, dk = 0, sn = 0;
        bool saatli = t.size() == 19;
        // The chain checks the separators first and fills sa, dk and sn on the way. A "T" between
        // date and time, or a non-digit in the time, ends the short path, and tarihSaat gets the
        // text as it came.
        if (saatli && (t[10] != u' ' || t[13] != u':' || t[16] != u':' || (sa = rakamlar(t, 11, 2)) < 0 ||
                       (dk = rakamlar(t, 14, 2)) < 0 || (sn = rakamlar(t, 17, 2)) < 0))
            return tarihSaat(metin);
        // y >= 1000 turns away both the -1 of a failed read and years with a leading zero.
        // QDate::isValid stops days that do not exist, such as 2026-02-30. For a date alone the
        // time is still 0:0:0, which is valid.
        if (ayrac && y >= 1000 && a >= 0 && g >= 0 && QDate::isValid(y, a, g) && QTime::isValid(sa, dk, sn)) {
            // "dd.MM.yyyy", and " HH:mm" unless the time is midnight: tarihSaat's text.
            QChar b[16];
            // Writes n as two digits at i and i + 1, with a leading zero; n must be 0 to 99. That
            // is why the year goes in as two halves: 2026 is 2026 / 100 = 20 and 2026 % 100 = 26.
            const auto iki = [&b](int i, int n) {
                b[i] = QChar(u'0' + n / 10);
                b[i + 1] = QChar(u'0' + n % 10);
            };
            iki(0, g);
            b[2] = u'.';
            iki(3, a);
            b[5] = u'.';
            iki(6, y / 100);
            iki(8, y % 100);
            qsizetype n = 10;
            // The time is added if any of its parts is not zero. "2026-03-05 14:07:00" becomes
            // "05.03.2026 14:07" with n = 16, the full size of b, and "2026-03-05 00:00:00" stays
            // at the 10 characters of "05.03.2026". Seconds count for the test but are not
            // written, so 00:00:30 gives " 00:00".
            if (sa != 0 || dk != 0 || sn != 0) {
                b[10] = u' ';
                iki(11, sa);
                b[13] = u':';
                iki(14, dk);
                n = 16;
            }
            return QString(b, n);
        }
    }
    return tarihSaat(metin);
}

} // namespace

// The report types with key, label, empty text for a month, empty text for all time, and icon. The
// keys must be the same as in tanimlar: a type missing there would get guessed columns alone.
// Where the month makes no difference to the wording, both empty texts are equal.
const QList<DjRaporTuru> &djRaporTurleri() {
    static const QList<DjRaporTuru> k{
        {QStringLiteral("icerik"), QStringLiteral("İçerik Raporu"),
         QStringLiteral("Bu ay için içerik planı ya da sosyal gönderi yok."),
         QStringLiteral("İçerik planı ya da sosyal gönderi yok."), Ikon{0xf03e}},
        {QStringLiteral("reklam"), QStringLiteral("Reklam Performansı"),
         QStringLiteral("Reklam kampanyası kaydı yok."), QStringLiteral("Reklam kampanyası kaydı yok."),
         Ikon{0xf0a1}},
        {QStringLiteral("tamamlanan"), QStringLiteral("Tamamlanan İşler"),
         QStringLiteral("Bu ay tamamlanan iş yok."), QStringLiteral("Tamamlanan iş yok."), Ikon{0xf058}},
        {QStringLiteral("geciken"), QStringLiteral("Geciken İşler"), QStringLiteral("Geciken iş yok."),
         QStringLiteral("Geciken iş yok."), Ikon{0xf017}},
        {QStringLiteral("tahsilat"), QStringLiteral("Tahsilat"),
         QStringLiteral("Bu ay dönemli ya da vadeli ödeme kaydı yok."), QStringLiteral("Ödeme kaydı yok."),
         Ikon{0xf51e}},
        {QStringLiteral("personel"), QStringLiteral("Personel Performansı"),
         QStringLiteral("Sorumlu atanmış görev yok."), QStringLiteral("Sorumlu atanmış görev yok."),
         Ikon{0xf0c0}},
        {QStringLiteral("musteri"), QStringLiteral("Müşteri Özeti"),
         QStringLiteral("Aktif dijital müşteri yok."), QStringLiteral("Aktif dijital müşteri yok."),
         Ikon{0xf2bb}},
    };
    return k;
}

// An unknown type is shown by its own key instead of an empty label.
QString djRaporTurAdi(const QString &tur) {
    for (const DjRaporTuru &t : djRaporTurleri())
        if (t.anahtar == tur)
            return t.etiket;
    return tur;
}

// Picks the wording by period, so that an empty report for all time does not speak of "this
// month". A type outside the table gets a general sentence.
QString djRaporBosMetni(const QString &tur, bool tumZamanlar) {
    for (const DjRaporTuru &t : djRaporTurleri())
        if (t.anahtar == tur)
            return tumZamanlar ? t.tumBos : t.ayBos;
    return QStringLiteral("Bu raporda gösterilecek kayıt yok.");
}

Ikon djRaporIkonu(const QString &tur) {
    for (const DjRaporTuru &t : djRaporTurleri())
        if (t.anahtar == tur)
            return t.ikon;
    return Ikon{0xf080};
}

// The default set of report types that do not depend on the month. djBagimsizlariOku returns a set
// to put in its place when the server's answer names a different one.
QSet<QString> djVarsayilanBagimsizlar() {
    return {QStringLiteral("reklam"), QStringLiteral("geciken"), QStringLiteral("personel")};
}

// Names a status code. The table is asked first, so its wording wins over durumAdi, which gets
// each code not listed here. Note that "metin" is a work stage in this table, unrelated to the
// column type of the same name.
QString djEnumAdi(const QString &kod) {
    static const QHash<QString, QString> k{
        {QStringLiteral("icerik_fikri"), QStringLiteral("İçerik Fikri")},
        {QStringLiteral("metin"), QStringLiteral("Metin Yazılıyor")},
        {QStringLiteral("tasarim"), QStringLiteral("Tasarım Hazırlanıyor")},
        {QStringLiteral("ic_kontrol"), QStringLiteral("İç Kontrol")},
        {QStringLiteral("musteri_onayi"), QStringLiteral("Müşteri Onayı")},
        {QStringLiteral("duraklatildi"), QStringLiteral("Duraklatıldı")},
        {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı")},
        {QStringLiteral("tahsil_edildi"), QStringLiteral("Tahsil Edildi")},
        {QStringLiteral("gecikti"), QStringLiteral("Gecikti")}};
    const auto it = k.constFind(kod);
    return it != k.constEnd() ? *it : durumAdi(kod);
}

// A code not in the table comes back unchanged, so a new kind of payment still shows something.
QString djKalemAdi(const QString &kod) {
    static const QHash<QString, QString> k{
        {QStringLiteral("aylik_hizmet_bedeli"), QStringLiteral("Aylık Hizmet Bedeli")},
        {QStringLiteral("reklam_butcesi"), QStringLiteral("Reklam Bütçesi")},
        {QStringLiteral("yonetim_ucreti"), QStringLiteral("Yönetim Ücreti")},
        {QStringLiteral("diger"), QStringLiteral("Diğer")}};
    return k.value(kod, kod);
}

QString djKaynakAdi(const QString &kod) {
    if (kod == u"plan")
        return QStringLiteral("İçerik planı");
    if (kod == u"gonderi")
        return QStringLiteral("Sosyal gönderi");
    return kod;
}

// Matches whole name parts at the end of the key: "yil", "donem_yil" and "kurulus_yili" are years,
// "yillik_ciro" is not.
bool djYilAnahtari(const QString &a) {
    return a == u"yil" || a.endsWith(QLatin1String("_yil")) || a.endsWith(QLatin1String("_yili"));
}

// Guesses a column's type from its key and, last, from a sample value; ornek may be null when no
// row has a filled value. The order of the tests is part of the result: the year test comes before
// the money words, so "butce_yil" is text and not an amount. Money and dates are told by the name
// alone, whatever the sample is. A figure sent as text, such as "12", does not make a number
// column.
DjRaporTipi djTipTahmini(const QString &a, const Json *ornek) {
    if (a == u"durum" || a == u"durum_ad")
        return T::durum;
    // A year is read as written ("2026"), never as a figure with thousands ("2.026").
    if (djYilAnahtari(a))
        return T::metin;
    static const char *const kPara[] = {"tutar", "butce", "ucret", "maliyet", "bedel", "ciro", "harcama"};
    for (const char *p : kPara)
        if (a.contains(QLatin1String(p)))
            return T::tutar;
    if (a.contains(QLatin1String("tarih")) || a.endsWith(QLatin1String("_at")) || a == u"tamamlanma")
        return T::tarih;
    return ornek && ornek->is_number() ? T::sayi : T::metin;
}

// Makes a label from a key: "ilk_temas" becomes "İlk temas". A key of underscores alone would
// leave nothing to show, so it is returned as it is.
QString djInsanlastir(const QString &anahtar) {
    QString t = anahtar;
    t.replace(u'_', u' ');
    t = t.trimmed();
    if (t.isEmpty())
        return anahtar;
    // toUpper() ignores the locale and would turn i into I; Turkish needs the dotted İ, so this
    // letter is handled by hand.
    const QString ilk = t.front() == u'i' ? QStringLiteral("İ") : QString(t.front()).toUpper();
    return ilk + t.mid(1);
}

// Builds the columns in three passes: collect the keys of all rows, take the ready-made columns
// that match, then add the leftover keys in the order they were first seen. No rows means no keys,
// and so no columns. An unknown type gets leftover columns alone.
QList<DjRaporKolonu> djRaporKolonlari(const QString &tur, const QList<Json> &satirlar) {
    // The keys as they come (a long report repeats the same few thousands of times): a key is
    // made a QString only when first seen, and a value is looked at only until its key has a sample.
    std::vector<std::string> sirali;
    // The pointers lead into satirlar, which stays alive and unchanged for the whole call.
    std::unordered_map<std::string, const Json *> ornekMap;
    for (const Json &s : satirlar) {
        if (!s.is_object())
            continue;
        for (auto it = s.begin(); it != s.end(); ++it) {
            // try_emplace leaves an existing entry as it is, so a sample already found survives,
            // and yeni is true once per key. That keeps sirali free of duplicates.
            auto [yer, yeni] = ornekMap.try_emplace(it.key(), nullptr);
            if (yeni)
                sirali.push_back(it.key());
            // A null or blank value is no sample. If tutar_notu is null in the first row and
            // filled in the third, the third row's value is kept.
            if (!yer->second && dolu(it.value()))
                yer->second = &it.value();
        }
    }
    QStringList gorulen;
    QSet<QString> gorulenKume;
    QHash<QString, Json> ornekler;
    for (const std::string &a : sirali) {
        const QString k = QString::fromStdString(a);
        gorulen << k;
        gorulenKume.insert(k);
        // A key that was blank in every row gets no sample here, yet it stays in gorulen and can
        // still become a column.
        if (const Json *o = ornekMap.at(a))
            ornekler.insert(k, *o);
    }
    QList<DjRaporKolonu> sonuc;
    QSet<QString> kullanilan;
    for (const DjRaporKolonu &k : tanimlar().value(tur)) {
        // One key of the column occurring in one row is enough, even with a null value. The column
        // then stays for all rows, with empty cells where a row lacks it.
        const bool var = std::any_of(k.anahtarlar.begin(), k.anahtarlar.end(),
                                     [&](const QString &a) { return gorulenKume.contains(a); });
        if (!var)
            continue;
        sonuc << k;
        // All alternatives are marked, including those not seen. Otherwise rows with both durum_ad
        // and durum would show the status once from the ready-made column and again as a leftover.
        for (const QString &a : k.anahtarlar)
            kullanilan.insert(a);
    }
    // A key from the server becomes a column only when it is a plain identifier: it is shown as a
    // label and named in the file's header.
    static const QRegularExpression kTanimlayici(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QString &a : gorulen) {
        if (kullanilan.contains(a))
            continue;
        // ornekler is not changed after this point, so the pointer taken from it stays valid
        // through the loop turn.
        const auto o = ornekler.constFind(a);
        const Json *ornek = o == ornekler.constEnd() ? nullptr : &*o;
        // Leftovers that are not shown: ids, nested values, and a code whose label is there too
        // ("oncelik" when "oncelik_ad" was seen). efektif_durum is left out as a column because
        // djDurumKodu reads it for the status.
        const bool gizli = a == u"id" || a.endsWith(QLatin1String("_id")) || a == u"efektif_durum" ||
                           gorulenKume.contains(a + QStringLiteral("_ad")) ||
                           (ornek && (ornek->is_object() || ornek->is_array())) ||
                           !kTanimlayici.match(a).hasMatch();
        if (gizli)
            continue;
        DjRaporKolonu k;
        k.tip = djTipTahmini(a, ornek);
        k.etiket = bilinenEtiketler().value(a, djInsanlastir(a));
        k.anahtarlar = {a};
        switch (k.tip) {
        case T::tutar:
            k.genislik = 116;
            break;
        case T::sayi:
            k.genislik = 90;
            break;
        case T::tarih:
            k.genislik = 110;
            break;
        case T::durum:
            k.genislik = 120;
            break;
        // Plain text keeps the default flexible width. A year is typed as text too, but it is
        // short, so it gets the width of a number column.
        case T::metin:
            if (djYilAnahtari(a))
                k.genislik = 90;
            break;
        }
        // Of the guessed columns just the amounts are summed. A number such as donem_ay = 3 has
        // type sayi, and adding months up over the rows would mean nothing.
        k.toplanir = k.tip == T::tutar;
        if (k.tip == T::durum)
            k.bicim = enumBicimi;
        // The first column of the table is the emphasised one. A leftover gets this when no
        // ready-made column came before it.
        k.vurgulu = sonuc.isEmpty();
        sonuc << k;
    }
    return sonuc;
}

// Returns a copy, so the result may outlive the row; it is empty when none of the column's keys
// has a filled value.
std::optional<Json> djHam(const Json &satir, const DjRaporKolonu &kolon) {
    if (const Json *v = ham(satir, anahtarlari(kolon)))
        return *v;
    return std::nullopt;
}

QString djMetin(const Json &satir, const DjRaporKolonu &kolon) {
    return metin(satir, anahtarlari(kolon), kolon);
}

// The status code of a row. efektif_durum takes precedence over durum whenever the row has that
// key; with neither the result is empty.
QString djDurumKodu(const Json &satir) {
    if (const Json *v = deger(satir, QStringLiteral("efektif_durum")))
        return crMetin(*v).trimmed();
    if (const Json *v = deger(satir, QStringLiteral("durum")))
        return crMetin(*v).trimmed();
    return {};
}

QString djDurumEtiketi(const Json &satir, const DjRaporKolonu &kolon) {
    return durumEtiketi(satir, anahtarlari(kolon), kolon);
}

// Accepts two shapes of totals: grouped by type, {"reklam": {"tutar": 5}}, or flat, {"tutar": 5};
// both give {"tutar": 5} for the reklam report. The inner value must be an object, because a flat
// set may hold a figure under the name of a type, such as "geciken": 4. Anything that is no object
// becomes an empty one, so lookups simply find nothing.
Json djToplamlar(const DjRapor &rapor) {
    const Json &t = rapor.toplamlar;
    if (t.is_object()) {
        const auto it = t.find(rapor.tur.toStdString());
        if (it != t.end() && it->is_object())
            return *it;
    }
    return t.is_object() ? t : Json::object();
}

// The total of a column: the server's figure when it is usable, otherwise the sum over the rows.
double djToplamDeger(const DjRapor &rapor, const DjRaporKolonu &kolon) {
    // This must be a named local: the pointer that deger returns leads into it.
    const Json toplamlar = djToplamlar(rapor);
    if (const Json *v = deger(toplamlar, kolon.anahtar())) {
        if (v->is_number())
            return v->get<double>();
        // Only a text with a decimal point: "1234,50" may be a thousands-grouped figure.
        static const QRegularExpression kOndalik(QStringLiteral("^\\s*-?\\d+(\\.\\d+)?\\s*$"));
        if (v->is_string() && kOndalik.match(crMetin(*v)).hasMatch())
            return crD(*v);
    }
    // Each row is read through the column's alternatives, as in its cell, and a row without a
    // filled value adds nothing. With no such row at all the total is 0.
    double toplam = 0;
    for (const Json &s : rapor.satirlar)
        if (const std::optional<Json> h = djHam(s, kolon))
            toplam += crD(*h);
    return toplam;
}

// Returns a set only when there is something to change: a missing or malformed "ay_bagimsiz", a
// set equal to simdiki, and one with no true flag all give nullopt. {"reklam": true, "geciken":
// false} gives a set with just "reklam".
std::optional<QSet<QString>> djBagimsizlariOku(const Json &veri, const QSet<QString> &simdiki) {
    if (!veri.is_object())
        return std::nullopt;
    const auto it = veri.find("ay_bagimsiz");
    if (it == veri.end() || !it->is_object())
        return std::nullopt;
    QSet<QString> yeni;
    for (auto e = it->begin(); e != it->end(); ++e)
        if (crB(e.value()))
            yeni.insert(QString::fromStdString(e.key()));
    if (yeni.isEmpty() || yeni == simdiki)
        return std::nullopt;
    return yeni;
}

// Moves a "yyyy-MM" month by n, which may be negative. Going through a date on the first of the
// month carries the year along and avoids month lengths: "2026-01" with -1 gives "2025-12". A
// month part outside 1 to 12 is pulled to the nearer end.
QString djRaporAyKaydir(const QString &ay, int n) {
    const int yil = ay.left(4).toInt();
    const int a = ay.mid(5, 2).toInt();
    const QDate d = QDate(yil, qBound(1, a, 12), 1).addMonths(n);
    return QStringLiteral("%1-%2").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0'));
}

// Rounds a fractional figure to two places before it is formatted, so 12.346 goes on as 12.35; a
// whole one is passed on untouched.
QString djSayiMetni(double x) {
    if (x != std::floor(x))
        x = std::round(x * 100) / 100;
    return dpxSay(x);
}

// A figure for the CSV, with a decimal comma and no thousands separators: 1500 gives "1500" and
// 12.5 gives "12,50". The 1e15 limit keeps the cast to qint64 within range; larger whole numbers
// take the second path and end in ",00".
QString djCsvSayi(double x) {
    if (x == std::floor(x) && std::abs(x) < 1e15)
        return QString::number(qint64(x));
    return QString::number(std::round(x * 100) / 100, 'f', 2).replace(u'.', u',');
}

// For example "dijital-rapor-icerik-2026-03.csv" for a month, or
// "dijital-rapor-icerik-tum-zamanlar.csv", where ay is not used.
QString djRaporDosyaAdi(const QString &tur, bool tumZamanlar, const QString &ay) {
    return QStringLiteral("dijital-rapor-") + tur + u'-' +
           (tumZamanlar ? QStringLiteral("tum-zamanlar") : ay) + QStringLiteral(".csv");
}

// The comparison ignores case, so a name typed as "rapor.CSV" does not become "rapor.CSV.csv".
QString djCsvUzantili(const QString &yol) {
    return yol.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? yol : yol + QStringLiteral(".csv");
}

QString djRaporCsvMetni(const DjRapor &rapor, const QList<DjRaporKolonu> &kolonlar) {
    // The core's format (crCsvMetni: the mark, ";", CR LF after every line) written straight into
    // one text, every cell through the core's crCsvHucre: no list of rows is kept on the way.
    QString sonuc(QChar(0xFEFF));
    // A rough guess of the final size: the rows plus the header and the totals row, 16 characters
    // a cell. A wrong guess costs a reallocation or some memory, not correctness.
    sonuc.reserve(qsizetype(rapor.satirlar.size() + 2) * kolonlar.size() * 16);
    // Writes the separator before each cell but the first, so each column must call it once per
    // line and in order. An empty cell is written as well, or the cells after it would move one
    // column to the left.
    const auto hucre = [&sonuc](int j, const QString &m, bool sayi) {
        if (j > 0)
            sonuc += u';';
        sonuc += crCsvHucre(m, sayi);
    };
    for (int j = 0; j < kolonlar.size(); ++j)
        hucre(j, kolonlar.at(j).etiket, false);
    sonuc += QStringLiteral("\r\n");
    // Runs parallel to kolonlar: entry j holds the keys of column j.
    std::vector<Anahtarlar> anahtarlar;
    for (const DjRaporKolonu &k : kolonlar)
        anahtarlar.push_back(anahtarlari(k));
    for (const Json &s : rapor.satirlar) {
        for (int j = 0; j < kolonlar.size(); ++j) {
            const DjRaporKolonu &k = kolonlar.at(j);
            const Anahtarlar &a = anahtarlar[size_t(j)];
            switch (k.tip) {
            case T::tutar:
            case T::sayi: {
                const Json *h = ham(s, a);
                // A missing figure is left blank and not written as 0, which would read as a real
                // value.
                hucre(j, h ? djCsvSayi(crD(*h)) : QString(), true);
                break;
            }
            case T::tarih: {
                const QString m = metin(s, a, k);
                hucre(j, m.isEmpty() ? QString() : csvTarihi(m), false);
                break;
            }
            case T::durum:
                hucre(j, durumEtiketi(s, a, k), false);
                break;
            case T::metin:
                hucre(j, metin(s, a, k), false);
                break;
            }
        }
        sonuc += QStringLiteral("\r\n");
    }
    // There is no totals row for an empty report, nor when no column is summed, as with the
    // ready-made columns of "geciken".
    const bool toplamVar =
        !rapor.satirlar.isEmpty() &&
        std::any_of(kolonlar.begin(), kolonlar.end(), [](const DjRaporKolonu &k) { return k.toplanir; });
    if (toplamVar) {
        // "Toplam" goes into the first column that is not summed, and the other unsummed ones stay
        // blank. With all the ready-made "tahsilat" columns the line is "Toplam", blank, the sum
        // of Tutar, then three blanks. If each column is summed, the row has no label.
        bool etiketli = false;
        for (int j = 0; j < kolonlar.size(); ++j) {
            const DjRaporKolonu &k = kolonlar.at(j);
            if (k.toplanir) {
                hucre(j, djCsvSayi(djToplamDeger(rapor, k)), true);
            } else if (!etiketli) {
                hucre(j, QStringLiteral("Toplam"), false);
                etiketli = true;
            } else {
                hucre(j, QString(), false);
            }
        }
        sonuc += QStringLiteral("\r\n");
    }
    return sonuc;
}

} // namespace tarvix::dijital
