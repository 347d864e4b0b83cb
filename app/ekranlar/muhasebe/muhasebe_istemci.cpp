/*
 * Turns each accounting action into one request on the carrier and its JSON answer into a typed
 * result or a message for the user. Reads go through getir or indir; writes go through yaz, with
 * the request id passed through kimlikVeya first. The client has no state besides the carrier, so
 * calls do not depend on each other or on an order. Each coroutine works on its own copy of the
 * carrier and takes its arguments by value, as the client or the caller's variables may be gone
 * before the answer arrives.
 */
#include "app/ekranlar/muhasebe/muhasebe_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFile>
#include <QMimeDatabase>

namespace tarvix {

namespace {

const QString kBeyannameler = QStringLiteral("/muhasebe/beyannameler");
const QString kDevir = QStringLiteral("/muhasebe/vergi-devir");

// beyanname(42, "/odendi") gives "/muhasebe/beyannameler/42/odendi"; without ek it is the record's
// own path, to which guncelle writes.
QString beyanname(qint64 id, const char *ek = "") {
    return kBeyannameler + u'/' + QString::number(id) + QString::fromLatin1(ek);
}

// devir(7) is the path for changing record 7, while kDevir alone is used to list the records and
// to add one.
QString devir(qint64 id, const char *ek = "") {
    return kDevir + u'/' + QString::number(id) + QString::fromLatin1(ek);
}

// A write always goes with an id: a caller that keeps none gets a new one for this send.
QString kimlikVeya(QString kimlik) {
    // Two sends without an id go out under two different ids. A caller that may repeat a write
    // after a lost answer has to keep an id and pass it both times.
    return kimlik.isEmpty() ? istekKimligi(u"mh-") : kimlik;
}

// A step that sends no body of its own; the carrier is the caller's copy, as the client may go
// while the write runs.
QCoro::Task<Json> bosGovdeyleYaz(RpTasiyici t, QString yol, QString kimlik) {
    // An explicit empty object, since a default Json would be null.
    HttpGovde bos = Json::object();
    co_return co_await t.yaz(std::move(yol), std::move(bos), kimlikVeya(std::move(kimlik)));
}

} // namespace

// Same prefix and generator as in kimlikVeya, so ids kept by callers and ids made here have one
// form.
QString mhIstekKimligi() {
    return istekKimligi(u"mh-");
}

MuhasebeIstemci::MuhasebeIstemci(Kapsayici &oturum) : tasiyici_(rpTasiyiciProvider(oturum)) {}

MuhasebeIstemci::MuhasebeIstemci(RpTasiyici tasiyici) : tasiyici_(std::move(tasiyici)) {}

// An empty message counts as missing, so the user still gets a text.
QString MuhasebeIstemci::mesaj(const Json &zarf, const QString &varsayilan) {
    const QString m = crS(azAlan(zarf, "message"));
    return m.isEmpty() ? varsayilan : m;
}

// The type is sent twice, as "tur" and as "declaration_type", and both parts must carry the same
// value. Optional fields without a usable value are left out entirely instead of going as empty
// parts.
HttpCokParca MuhasebeIstemci::yuklemeFormu(const MhYukleme &y, QByteArray dosya) {
    HttpCokParca f;
    f.parcalar << HttpParca::alan(QStringLiteral("baslik"), y.baslik.trimmed())
               << HttpParca::alan(QStringLiteral("tur"), y.tur)
               << HttpParca::alan(QStringLiteral("declaration_type"), y.tur)
               << HttpParca::alan(QStringLiteral("son_odeme_tarihi"), rpGun(y.sonOdeme));
    // Zero counts as not given. QString::number ignores the user's locale, so 1234.5 goes as
    // "1234.50", with a point and no grouping.
    if (y.tutar && *y.tutar > 0)
        f.parcalar << HttpParca::alan(QStringLiteral("tutar"), QString::number(*y.tutar, 'f', 2));
    if (y.donemYil && *y.donemYil > 0)
        f.parcalar << HttpParca::alan(QStringLiteral("donem_yil"), QString::number(*y.donemYil));
    if (y.donemAy && *y.donemAy > 0)
        f.parcalar << HttpParca::alan(QStringLiteral("donem_ay"), QString::number(*y.donemAy));
    // A note of nothing but spaces is empty after trimming and is not sent.
    if (const QString a = y.aciklama.trimmed(); !a.isEmpty())
        f.parcalar << HttpParca::alan(QStringLiteral("aciklama"), a);
    // The type by the name, as the server checks it; anything unknown goes as plain bytes.
    const QByteArray tur =
        QMimeDatabase().mimeTypeForFile(y.dosyaAdi, QMimeDatabase::MatchExtension).name().toLatin1();
    f.parcalar << HttpParca::dosya(QStringLiteral("dosya"), y.dosyaAdi, std::move(dosya),
                                   tur.isEmpty() ? QByteArrayLiteral("application/octet-stream") : tur);
    return f;
}

// The date is the one field that is always present. A payment of 1500 without an account and with
// a blank document number becomes a body of odeme_tarihi and tutar alone.
Json MuhasebeIstemci::odemeGovdesi(const MhOdeme &o) {
    Json g{{"odeme_tarihi", rpGun(o.odemeTarihi).toStdString()}};
    // Zero is also the default of MhOdeme::tutar, so an amount that was not filled in is left out
    // and not sent as 0.
    if (o.tutar > 0)
        g["tutar"] = o.tutar;
    // Without hesap_id the payment names no till or bank account; ids below 1 are treated like
    // none.
    if (o.hesapId && *o.hesapId > 0)
        g["hesap_id"] = *o.hesapId;
    if (const QString b = o.belgeNo.trimmed(); !b.isEmpty())
        g["belge_no"] = b.toStdString();
    return g;
}

QCoro::Task<MhBeyannameListesi> MuhasebeIstemci::beyannameler(bool cop) const {
    // The copy lives in the coroutine's own frame. Reading tasiyici_ after a co_await would touch
    // the client, which may be destroyed by then; the other methods copy it for the same reason.
    const RpTasiyici t = tasiyici_;
    // The flag is a query parameter and goes as the text "true" or "false", not as a JSON boolean.
    const Json sorgu{{"cop", cop ? "true" : "false"}};
    const Json veri = co_await t.getir(kBeyannameler, sorgu);
    co_return MhBeyannameListesi::json(veri);
}

// The whole file is held in memory for the send. A file that cannot be opened ends in an RpHata,
// as a failed request does, so callers need only one kind of error handling.
QCoro::Task<QString> MuhasebeIstemci::yukle(MhYukleme y, QString kimlik) const {
    const RpTasiyici t = tasiyici_;
    QFile dosya(y.dosyaYolu);
    if (!dosya.open(QIODevice::ReadOnly))
        throw RpHata(QStringLiteral("Seçilen dosya okunamadı: %1").arg(dosya.errorString()), std::nullopt,
                     ApiErrorKind::unknown);
    HttpGovde govde = yuklemeFormu(y, dosya.readAll());
    dosya.close();
    // Uses the longer limit of 120000 ms, two minutes, because this request carries a whole
    // document.
    const Json zarf =
        co_await t.yaz(kBeyannameler, std::move(govde), kimlikVeya(std::move(kimlik)), kYuklemeSuresi);
    co_return mesaj(zarf, QStringLiteral("Beyanname yüklendi."));
}

QCoro::Task<MhIslemSonucu> MuhasebeIstemci::guncelle(qint64 id, Json govde, QString kimlik) const {
    const RpTasiyici t = tasiyici_;
    HttpGovde giden = std::move(govde);
    const Json zarf = co_await t.yaz(beyanname(id), std::move(giden), kimlikVeya(std::move(kimlik)));
    co_return MhIslemSonucu::zarftan(zarf, QStringLiteral("Beyanname güncellendi."));
}

// The body depends on the payment alone, so repeating an unchanged payment under the same kimlik
// sends the same content again.
QCoro::Task<MhIslemSonucu> MuhasebeIstemci::odendi(qint64 id, MhOdeme odeme, QString kimlik) const {
    const RpTasiyici t = tasiyici_;
    HttpGovde govde = odemeGovdesi(odeme);
    const Json zarf =
        co_await t.yaz(beyanname(id, "/odendi"), std::move(govde), kimlikVeya(std::move(kimlik)));
    co_return MhIslemSonucu::zarftan(zarf, QStringLiteral("Beyanname ödendi olarak işaretlendi."));
}

// No local copy of the carrier is needed here: bosGovdeyleYaz takes it by value, before the first
// wait. The same holds for the other steps without a body.
QCoro::Task<MhIslemSonucu> MuhasebeIstemci::odenmedi(qint64 id, QString kimlik) const {
    const Json zarf = co_await bosGovdeyleYaz(tasiyici_, beyanname(id, "/odenmedi"), std::move(kimlik));
    co_return MhIslemSonucu::zarftan(zarf, QStringLiteral("Ödeme geri alındı."));
}

QCoro::Task<QString> MuhasebeIstemci::copeTasi(qint64 id, QString kimlik) const {
    const Json zarf = co_await bosGovdeyleYaz(tasiyici_, beyanname(id, "/sil"), std::move(kimlik));
    co_return mesaj(zarf, QStringLiteral("Beyanname çöp kutusuna taşındı."));
}

QCoro::Task<QString> MuhasebeIstemci::geriYukle(qint64 id, QString kimlik) const {
    const Json zarf = co_await bosGovdeyleYaz(tasiyici_, beyanname(id, "/geri-yukle"), std::move(kimlik));
    co_return mesaj(zarf, QStringLiteral("Beyanname geri yüklendi."));
}

QCoro::Task<RpIndirme> MuhasebeIstemci::dosyaIndir(qint64 id) const {
    const RpTasiyici t = tasiyici_;
    const QString yol = beyanname(id, "/dosya");
    co_return co_await t.indir(yol, Json::object());
}

// The list is looked for under three names. An answer with none of them gives an empty list and no
// error, and with an empty list the payment window offers no account.
QCoro::Task<QList<MhHesap>> MuhasebeIstemci::odemeHesaplari() const {
    const RpTasiyici t = tasiyici_;
    const Json sorgu{{"durum", "aktif"}};
    const Json veri = co_await t.getir(QStringLiteral("/finans/hesaplar"), sorgu);
    const Json *liste = rpAl(veri, {"items", "hesaplar", "liste"});
    co_return liste ? mhHesaplar(*liste) : QList<MhHesap>{};
}

QCoro::Task<MhVergiDevirListesi> MuhasebeIstemci::vergiDevirleri() const {
    const RpTasiyici t = tasiyici_;
    const Json veri = co_await t.getir(kDevir);
    co_return MhVergiDevirListesi::json(veri);
}

// The id decides both path and text: with 7 the record at "/muhasebe/vergi-devir/7" is changed,
// with none a new one is posted to the base path.
QCoro::Task<MhIslemSonucu> MuhasebeIstemci::vergiDevirKaydet(Json govde, std::optional<qint64> id,
                                                             QString kimlik) const {
    const RpTasiyici t = tasiyici_;
    const QString yol = id ? devir(*id) : kDevir;
    HttpGovde giden = std::move(govde);
    const Json zarf = co_await t.yaz(yol, std::move(giden), kimlikVeya(std::move(kimlik)));
    MhIslemSonucu s = MhIslemSonucu::zarftan(zarf, id ? QStringLiteral("Kayıt güncellendi.")
                                                      : QStringLiteral("Kayıt eklendi."));
    // An answer to a change may lack the id; the caller's is then filled in. After a change of
    // record 7 the result has 7, while a new record whose answer names no id ends with 0.
    if (s.id < 1)
        s.id = id.value_or(0);
    co_return s;
}

// The path alone says what is to happen to the record; this step and vergiDevirPasifle differ only
// in its ending and the default message.
QCoro::Task<MhIslemSonucu> MuhasebeIstemci::vergiDevirAktifle(qint64 id, QString kimlik) const {
    const Json zarf = co_await bosGovdeyleYaz(tasiyici_, devir(id, "/aktifle"), std::move(kimlik));
    co_return MhIslemSonucu::zarftan(zarf, QStringLiteral("Kayıt etkinleştirildi."));
}

QCoro::Task<MhIslemSonucu> MuhasebeIstemci::vergiDevirPasifle(qint64 id, QString kimlik) const {
    const Json zarf = co_await bosGovdeyleYaz(tasiyici_, devir(id, "/pasifle"), std::move(kimlik));
    co_return MhIslemSonucu::zarftan(zarf, QStringLiteral("Kayıt pasifleştirildi."));
}

// The instance belongs to the session, so callers hold a reference and must not use it beyond the
// session's life.
MuhasebeIstemci &muhasebeIstemciProvider(Kapsayici &oturum) {
    return oturum.al<MuhasebeIstemci>();
}

} // namespace tarvix
