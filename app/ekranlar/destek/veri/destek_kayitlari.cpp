/*
 * Turns the JSON of support answers into typed records, and a route's query parameters into a list
 * query. Each record's json function names its keys and hands them to small typed readers, which
 * look the key up through alan, give a default for a missing or null value and throw
 * DestekOkumaHatasi for another type. Because nested records are built by the same functions, one
 * bad value deep in an attachment stops the read of the whole answer. The counts of "sayilar" are
 * the exception: gevsekSayi turns what it can't read into 0.
 */
#include "app/ekranlar/destek/veri/destek_kayitlari.h"

#include "app/ekranlar/destek/veri/destek_kurallari.h"

#include <nlohmann/json.hpp>

#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace tarvix {

namespace {

// Marked noreturn so that sayiKes may end in this call without a return value.
[[noreturn]] void yanlisTur(std::string_view anahtar) {
    throw DestekOkumaHatasi("destek: \"" + std::string(anahtar) + "\" beklenmeyen türde");
}

// A missing key, a null value and a parent that is no object all give nullptr, so the readers
// treat them alike. The pointer leads into j and must not outlive it.
const Json *alan(const Json &j, std::string_view anahtar) {
    if (!j.is_object())
        return nullptr;
    const auto it = j.find(anahtar);
    if (it == j.end() || it->is_null())
        return nullptr;
    return &*it;
}

// The default stands in for a missing or null value, not for an empty text: "" from the server
// stays "".
QString metin(const Json &j, std::string_view anahtar, const QString &varsayilan = {}) {
    const Json *v = alan(j, anahtar);
    if (!v)
        return varsayilan;
    if (!v->is_string())
        yanlisTur(anahtar);
    return QString::fromStdString(v->get<std::string>());
}

// A JSON number, cut toward zero.
qint64 sayiKes(const Json &v, std::string_view anahtar) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_unsigned())
        return qint64(std::min<std::uint64_t>(v.get<std::uint64_t>(), std::numeric_limits<qint64>::max()));
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // NaN and infinity have no whole part to convert, so they count as 0.
        if (!std::isfinite(d))
            return 0;
        // The clamp comes before the cast because converting a double outside the range of qint64
        // is undefined; 9.0e18 lies just under its limit of about 9.22e18. 3.9 becomes 3 and -3.9
        // becomes -3.
        return qint64(std::clamp(std::trunc(d), -9.0e18, 9.0e18));
    }
    yanlisTur(anahtar);
}

// Keeps "no value" apart from 0, which tamsayi merges; the rating needs this, since an unrated
// ticket is not one rated 0.
std::optional<qint64> tamsayiVarsa(const Json &j, std::string_view anahtar) {
    const Json *v = alan(j, anahtar);
    if (!v)
        return std::nullopt;
    return sayiKes(*v, anahtar);
}

qint64 tamsayi(const Json &j, std::string_view anahtar) {
    return tamsayiVarsa(j, anahtar).value_or(0);
}

bool mantik(const Json &j, std::string_view anahtar) {
    const Json *v = alan(j, anahtar);
    if (!v)
        return false;
    if (!v->is_boolean())
        yanlisTur(anahtar);
    return v->get<bool>();
}

// nullptr means missing or null, and the callers then keep the record's defaults; an array or a
// text here throws.
const Json *nesne(const Json &j, std::string_view anahtar) {
    const Json *v = alan(j, anahtar);
    if (v && !v->is_object())
        yanlisTur(anahtar);
    return v;
}

// T needs a static json(const Json &). A missing list reads as empty, while one element that is no
// object, or that T::json rejects, throws away the elements already read.
template <typename T> QList<T> liste(const Json &j, std::string_view anahtar) {
    QList<T> sonuc;
    const Json *v = alan(j, anahtar);
    if (!v)
        return sonuc;
    if (!v->is_array())
        yanlisTur(anahtar);
    sonuc.reserve(qsizetype(v->size()));
    for (const Json &e : *v) {
        if (!e.is_object())
            yanlisTur(anahtar);
        sonuc.append(T::json(e));
    }
    return sonuc;
}

// A count of "sayilar": a number cut, a text that spells a whole number read, anything else 0.
qint64 gevsekSayi(const Json &v) {
    // Nothing in here throws, so an odd count can't make the ticket list unreadable. 2.7 gives 2,
    // " 12 " gives 12, and "1,5", true or an object give 0.
    if (v.is_number()) {
        const double d = v.get<double>();
        if (v.is_number_integer())
            return v.get<qint64>();
        return std::isfinite(d) ? qint64(std::clamp(std::trunc(d), -9.0e18, 9.0e18)) : 0;
    }
    if (v.is_string()) {
        bool tamam = false;
        const qint64 n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&tamam);
        return tamam ? n : 0;
    }
    return 0;
}

// The literals hold Turkish letters in UTF-8, so they go through fromUtf8; fromLatin1 would garble
// them.
QList<DestekSecenek> secenekler(std::initializer_list<std::pair<const char *, const char *>> satirlar) {
    QList<DestekSecenek> sonuc;
    for (const auto &[deger, etiket] : satirlar)
        sonuc.append({QString::fromUtf8(deger), QString::fromUtf8(etiket)});
    return sonuc;
}

// Writes hedef only when the parameter equals one of the option values exactly, so an unknown or
// missing one leaves it as it was. With the status list "durum=acik" is taken, while "durum=Acik"
// is ignored. The member pointer picks which of the three lists is searched.
void sec(const QUrlQuery &sorgu, const char *anahtar, const DestekSozluk &sozlukten,
         QList<DestekSecenek> DestekSozluk::*liste, QString &hedef) {
    const QString deger = sorgu.queryItemValue(QString::fromLatin1(anahtar), QUrl::FullyDecoded);
    for (const DestekSecenek &s : sozlukten.*liste)
        if (s.deger == deger)
            hedef = deger;
}

} // namespace

DestekEk DestekEk::json(const Json &j) {
    DestekEk e;
    e.id = tamsayi(j, "id");
    e.orijinalAd = metin(j, "orijinal_ad", QStringLiteral("dosya"));
    e.mime = metin(j, "mime");
    e.boyut = tamsayi(j, "boyut");
    e.boyutMetni = metin(j, "boyut_metni");
    e.gorselMi = mantik(j, "gorsel_mi");
    return e;
}

DestekMesaj DestekMesaj::json(const Json &j) {
    DestekMesaj m;
    m.id = tamsayi(j, "id");
    m.gonderenTip = metin(j, "gonderen_tip", QStringLiteral("kullanici"));
    m.gonderenAd = metin(j, "gonderen_ad");
    m.mesaj = metin(j, "mesaj");
    m.createdAt = metin(j, "created_at");
    m.ekler = liste<DestekEk>(j, "ekler");
    return m;
}

DestekTalep DestekTalep::json(const Json &j) {
    DestekTalep t;
    t.id = tamsayi(j, "id");
    t.talepNo = metin(j, "talep_no");
    t.konu = metin(j, "konu");
    t.kategori = metin(j, "kategori");
    t.kategoriEtiket = metin(j, "kategori_etiket");
    t.oncelik = metin(j, "oncelik", QStringLiteral("normal"));
    t.oncelikEtiket = metin(j, "oncelik_etiket");
    t.durum = metin(j, "durum", QStringLiteral("acik"));
    t.durumEtiket = metin(j, "durum_etiket");
    t.mesajSayisi = tamsayi(j, "mesaj_sayisi");
    t.kullaniciOkunmamis = tamsayi(j, "kullanici_okunmamis");
    t.acan = metin(j, "acan");
    t.createdAt = metin(j, "created_at");
    t.sonMesajAt = metin(j, "son_mesaj_at");
    // Stays empty when the server sends no rating.
    t.puan = tamsayiVarsa(j, "puan");
    t.puanYorum = metin(j, "puan_yorum");
    t.kapanmaTarihi = metin(j, "kapanma_tarihi");
    // Read for their type only: the client decides with its own rules.
    mantik(j, "kapatilabilir");
    mantik(j, "yeniden_acilir");
    return t;
}

DestekSecenek DestekSecenek::json(const Json &j) {
    return {metin(j, "deger"), metin(j, "etiket")};
}

const DestekSozluk &DestekSozluk::yerlesik() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference.
    static const DestekSozluk s{
        .kategoriler = secenekler({{"teknik", "Teknik Sorun"},
                                   {"fatura", "Fatura & Ödeme"},
                                   {"entegrasyon", "Entegrasyon (Pazaryeri / E-Fatura)"},
                                   {"ozellik", "Özellik Talebi"},
                                   {"egitim", "Kullanım & Eğitim"},
                                   {"diger", "Diğer"}}),
        .oncelikler = secenekler(
            {{"dusuk", "Düşük"}, {"normal", "Normal"}, {"yuksek", "Yüksek"}, {"kritik", "Kritik"}}),
        .durumlar = secenekler({{"acik", "Açık"},
                                {"yanitlandi", "Yanıtlandı"},
                                {"beklemede", "Beklemede"},
                                {"cozuldu", "Çözüldü"},
                                {"kapali", "Kapalı"}})};
    return s;
}

// The values follow the order in which the struct declares its fields. All three have the same
// type, so a swapped pair would still compile.
DestekSozluk DestekSozluk::json(const Json &j) {
    return {liste<DestekSecenek>(j, "kategoriler"), liste<DestekSecenek>(j, "oncelikler"),
            liste<DestekSecenek>(j, "durumlar")};
}

DestekListe DestekListe::json(const Json &j) {
    DestekListe l;
    l.items = liste<DestekTalep>(j, "items");
    // The keys are copied as they come, with no check against the known statuses; sayi() answers 0
    // for one that isn't there.
    if (const Json *s = nesne(j, "sayilar"))
        for (auto it = s->begin(); it != s->end(); ++it)
            l.sayilar.insert(QString::fromStdString(it.key()), gevsekSayi(it.value()));
    l.firmaKapsami = mantik(j, "firma_kapsami");
    // Without a dictionary the three option lists stay empty here; destekSozlukTamamla is what
    // puts the built-in ones in their place.
    if (const Json *s = nesne(j, "sozluk"))
        l.sozluk = DestekSozluk::json(*s);
    return l;
}

DestekDetay DestekDetay::json(const Json &j) {
    DestekDetay d;
    // An answer without "talep" doesn't fail: the ticket keeps its defaults, id 0 and status
    // "acik".
    if (const Json *t = nesne(j, "talep"))
        d.talep = DestekTalep::json(*t);
    d.mesajlar = liste<DestekMesaj>(j, "mesajlar");
    return d;
}

DestekSorgusu DestekSorgusu::rotadan(const QUrlQuery &sorgu) {
    DestekSorgusu s;
    // The built-in lists, never the server's dictionary: a route must mean the same everywhere.
    const DestekSozluk &yerlesik = DestekSozluk::yerlesik();
    sec(sorgu, "durum", yerlesik, &DestekSozluk::durumlar, s.durum);
    sec(sorgu, "kategori", yerlesik, &DestekSozluk::kategoriler, s.kategori);
    s.q = destekAramaKirp(sorgu.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded));
    return s;
}

// An unset field of d keeps the present value, while a set but empty text clears that filter. The
// search text is taken as given; the cutting done in rotadan is not repeated here.
DestekSorgusu DestekSorgusu::copyWith(const Degisim &d) const {
    DestekSorgusu s = *this;
    if (d.durum)
        s.durum = *d.durum;
    if (d.kategori)
        s.kategori = *d.kategori;
    if (d.q)
        s.q = *d.q;
    return s;
}

// Empty fields still leave their commas: status "acik", no category and search "kdv" give
// "DestekSorgusu(acik, , kdv)".
QString DestekSorgusu::metin() const {
    return QStringLiteral("DestekSorgusu(") + durum + QStringLiteral(", ") + kategori + QStringLiteral(", ") +
           q + u')';
}

// Hashes the same three fields that the equality compares. A field that the equality ignores must
// stay out of here, or equal queries could land in different buckets.
size_t qHash(const DestekSorgusu &s, size_t tohum) {
    return qHashMulti(tohum, s.durum, s.kategori, s.q);
}

} // namespace tarvix
