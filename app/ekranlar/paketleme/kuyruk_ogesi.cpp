/*
 * Holds the rules of a queue item that need no window or network: its state names, its changed
 * copies, its progress and its JSON form. toJson and fromJson are a pair over the same keys, and
 * fromJson replaces or drops unusable values where it can and refuses an item only for a missing
 * id or file. The view's methods filter and search its own list and hand out copies, so a caller
 * cannot change the queue through them.
 */
#include "app/ekranlar/paketleme/kuyruk_ogesi.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/paketleme/pk_okuyucular.h"
#include "app/ekranlar/paketleme/pk_video.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>

namespace tarvix {

namespace {

// kuyrukDurumuAdindan searches this list, so a new state must be added here as well as to
// kuyrukDurumuAdi; otherwise its stored name reads back as bekliyor.
constexpr KuyrukDurumu kDurumlar[] = {KuyrukDurumu::kayitta, KuyrukDurumu::bekliyor, KuyrukDurumu::yukleniyor,
                                      KuyrukDurumu::hata, KuyrukDurumu::kalici};

// Local time without a zone, with milliseconds.
std::string zamanYaz(const QDateTime &t) {
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
}

// None for a blank or unreadable text, so that the caller chooses the fallback. A text without a
// zone, as zamanYaz writes it, is taken as local time; one with "Z" or an offset is converted to
// it.
std::optional<QDateTime> zamanOku(const Json &v) {
    const QString s = pkS(v).trimmed();
    if (s.isEmpty())
        return std::nullopt;
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
        return std::nullopt;
    return t.toLocalTime();
}

} // namespace

QString kuyrukDurumuAdi(KuyrukDurumu d) {
    switch (d) {
    case KuyrukDurumu::kayitta:
        return QStringLiteral("kayitta");
    // Leaves the switch to share the last return with a value outside the enum.
    case KuyrukDurumu::bekliyor:
        break;
    case KuyrukDurumu::yukleniyor:
        return QStringLiteral("yukleniyor");
    case KuyrukDurumu::hata:
        return QStringLiteral("hata");
    case KuyrukDurumu::kalici:
        return QStringLiteral("kalici");
    }
    return QStringLiteral("bekliyor");
}

KuyrukDurumu kuyrukDurumuAdindan(const QString &ad) {
    for (KuyrukDurumu d : kDurumlar)
        if (kuyrukDurumuAdi(d) == ad)
            return d;
    return KuyrukDurumu::bekliyor;
}

// Identity fields such as id, dosya, firmaId and kayitId have no counterpart in KuyrukDegisimi, so
// a copy always keeps them.
KuyrukOgesi KuyrukOgesi::copyWith(const KuyrukDegisimi &d) const {
    KuyrukOgesi o = *this;
    if (d.boyut)
        o.boyut = *d.boyut;
    if (d.cozunurluk)
        o.cozunurluk = *d.cozunurluk;
    if (d.deneme)
        o.deneme = *d.deneme;
    if (d.durum)
        o.durum = *d.durum;
    if (d.eksikSayisi)
        o.eksikSayisi = *d.eksikSayisi;
    if (d.gonderilen)
        o.gonderilen = *d.gonderilen;
    if (d.ref)
        o.ref = *d.ref;
    if (d.sha256)
        o.sha256 = *d.sha256;
    if (d.sonHata)
        o.sonHata = *d.sonHata;
    // The outer optional says whether to change the field, the inner one is the new value: set but
    // holding none, it clears the time. videoId below works the same way.
    if (d.sonrakiDeneme)
        o.sonrakiDeneme = *d.sonrakiDeneme;
    if (d.sureSn)
        o.sureSn = *d.sureSn;
    if (d.videoId)
        o.videoId = *d.videoId;
    if (d.yarim)
        o.yarim = *d.yarim;
    return o;
}

double KuyrukOgesi::oran() const {
    if (boyut < 1)
        return 0;
    // The division is done in double, as 512 / 1024 would be 0 in whole numbers. The clamp covers
    // a count beyond the size: 2500 of 2000 gives 1, not 1.25.
    return std::clamp(double(gonderilen) / double(boyut), 0.0, 1.0);
}

// fromJson reads these same keys; a key renamed on one side alone loses its value at the next
// load. An unset videoId or sonrakiDeneme is written as null, not left out.
Json KuyrukOgesi::toJson() const {
    return Json{{"id", id.toStdString()},
                {"ref", ref.toStdString()},
                {"firma_id", firmaId},
                {"kullanici_id", kullaniciId},
                {"kayit_id", kayitId},
                {"video_id", videoId ? Json(*videoId) : Json()},
                {"dosya", dosya.toStdString()},
                {"boyut", boyut},
                {"gonderilen", gonderilen},
                {"sure_sn", sureSn},
                {"sira", sira},
                {"durum", kuyrukDurumuAdi(durum).toStdString()},
                {"deneme", deneme},
                {"eksik_sayisi", eksikSayisi},
                {"son_hata", sonHata.toStdString()},
                {"siparis_no", siparisNo.toStdString()},
                {"alici", alici.toStdString()},
                {"kamera", kamera.toStdString()},
                {"cozunurluk", cozunurluk.toStdString()},
                {"sha256", sha256.toStdString()},
                {"olusturma", zamanYaz(olusturma)},
                {"sonraki_deneme", sonrakiDeneme ? Json(zamanYaz(*sonrakiDeneme)) : Json()},
                {"yarim", yarim}};
}

std::optional<KuyrukOgesi> KuyrukOgesi::fromJson(const Json &m, const QDateTime &simdi) {
    KuyrukOgesi o;
    o.id = pkMetin(m, "id");
    o.dosya = pkMetin(m, "dosya");
    if (o.id.isEmpty() || o.dosya.isEmpty())
        return std::nullopt;
    o.ref = pkMetin(m, "ref");
    // A ref that fails the check is replaced by one made from the id, so the item stays in the
    // queue.
    if (!istemciRefGecerli(o.ref))
        o.ref = refUret(o.id);
    o.firmaId = pkI(azAlan(m, "firma_id"));
    o.kullaniciId = pkI(azAlan(m, "kullanici_id"));
    o.kayitId = pkI(azAlan(m, "kayit_id"));
    // Only ids from 1 up count: a stored 0 or -1 leaves videoId unset.
    if (const qint64 v = pkI(azAlan(m, "video_id")); v >= 1)
        o.videoId = v;
    o.boyut = pkI(azAlan(m, "boyut"));
    o.gonderilen = pkI(azAlan(m, "gonderilen"));
    o.sureSn = pkI(azAlan(m, "sure_sn"));
    o.sira = pkI(azAlan(m, "sira"), 1);
    // The state comes back as it was stored, kayitta and yukleniyor included; nothing here resets
    // it.
    o.durum = kuyrukDurumuAdindan(pkS(azAlan(m, "durum")));
    o.deneme = pkI(azAlan(m, "deneme"));
    o.eksikSayisi = pkI(azAlan(m, "eksik_sayisi"));
    o.sonHata = pkMetin(m, "son_hata");
    o.siparisNo = pkMetin(m, "siparis_no");
    o.alici = pkMetin(m, "alici");
    o.kamera = pkMetin(m, "kamera");
    o.cozunurluk = pkMetin(m, "cozunurluk");
    o.sha256 = pkMetin(m, "sha256");
    // The two times differ in their fallback: an unreadable creation time becomes simdi, an
    // unreadable retry time stays unset.
    o.olusturma = zamanOku(azAlan(m, "olusturma")).value_or(simdi);
    o.sonrakiDeneme = zamanOku(azAlan(m, "sonraki_deneme"));
    o.yarim = glB(azAlan(m, "yarim"));
    return o;
}

// Keeps the order of ogeler and leaves out only what is still being recorded; failed items and the
// one being uploaded are included.
QList<KuyrukOgesi> KuyrukGorunumu::sirada() const {
    QList<KuyrukOgesi> s;
    for (const KuyrukOgesi &o : ogeler)
        if (o.durum != KuyrukDurumu::kayitta)
            s << o;
    return s;
}

// Counts both kinds of failure, the one that is retried by itself and the one that waits for a
// retry by hand.
int KuyrukGorunumu::hatali() const {
    return int(std::count_if(ogeler.begin(), ogeler.end(), [](const KuyrukOgesi &o) {
        return o.durum == KuyrukDurumu::hata || o.durum == KuyrukDurumu::kalici;
    }));
}

// None without an aktifId, and also when no item in ogeler carries that id.
std::optional<KuyrukOgesi> KuyrukGorunumu::aktif() const {
    if (aktifId)
        for (const KuyrukOgesi &o : ogeler)
            if (o.id == *aktifId)
                return o;
    return std::nullopt;
}

} // namespace tarvix
