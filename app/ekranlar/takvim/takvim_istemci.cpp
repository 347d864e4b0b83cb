#include "app/ekranlar/takvim/takvim_istemci.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_yardimcilar.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDate>

namespace tarvix {

namespace {

const QString kReddedilen1 = QStringLiteral("Bu işlem için yetkiniz yok.");

// The calendar's readings: its table, and a form's field errors beside it.
class TkHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return TkHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        if (!b.yanit)
            return std::make_exception_ptr(TkHata(std::move(temel)));
        return std::make_exception_ptr(TkHata::yanittan(*b.yanit, b.istek.yazma()));
    }
};

// A refused right is noted in the session's set, by the right the request needs; nothing happens
// once the set has gone.
ModulAktarim::Ayar tkAyari(QPointer<YetkiReddi> ret) {
    static const auto okuyucu = std::make_shared<const TkHataOkuyucu>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu};
    ayar.reddedildi = [ret](const ModulHatasi &, const ModulIstegi &istek) {
        if (ret)
            ret->ekle(TakvimIstemci::yetenekIcin(istek.yol, istek.yontem));
    };
    return ayar;
}

// The object items of a list, or the values of an object.
QList<Json> nesneler(const Json &v) {
    QList<Json> sonuc;
    if (v.is_array() || v.is_object())
        for (const Json &e : v)
            if (e.is_object())
                sonuc << e;
    return sonuc;
}

template <typename T> QList<T> sar(const QList<Json> &liste) {
    QList<T> sonuc;
    sonuc.reserve(liste.size());
    for (const Json &e : liste)
        sonuc << T(e);
    return sonuc;
}

QList<TkEtkinlik> etkinlikListesi(const Json &veri, bool kendisiDe) {
    if (veri.is_object()) {
        if (const auto it = veri.find("items"); it != veri.end())
            return sar<TkEtkinlik>(nesneler(*it));
        if (const auto it = veri.find("events"); it != veri.end())
            return sar<TkEtkinlik>(nesneler(*it));
    }
    return kendisiDe ? sar<TkEtkinlik>(nesneler(veri)) : QList<TkEtkinlik>{};
}

} // namespace

qint64 TkKayit::guncellenen() const {
    return tkSayi(azAlan(veri, "updated"));
}

bool TkKayit::etkinlikTamamlandi() const {
    return tkBayrak(azAlan(veri, "event_completed"));
}

QList<std::pair<QString, QString>> tkSorguTemizle(const QList<std::pair<QString, QVariant>> &sorgu) {
    QList<std::pair<QString, QString>> sonuc;
    for (const auto &[ad, deger] : sorgu) {
        if (!deger.isValid() || deger.isNull())
            continue;
        QString metin;
        switch (deger.typeId()) {
        case QMetaType::Bool:
            metin = deger.toBool() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case QMetaType::QDate:
            metin = deger.toDate().toString(QStringLiteral("yyyy-MM-dd"));
            break;
        case QMetaType::QDateTime:
            metin = deger.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
            break;
        case QMetaType::QStringList: {
            QStringList parcalar;
            for (const QString &p : deger.toStringList())
                if (const QString t = p.trimmed(); !t.isEmpty())
                    parcalar << t;
            metin = parcalar.join(QLatin1Char(','));
            break;
        }
        default:
            metin = deger.toString().trimmed();
        }
        if (!metin.isEmpty())
            sonuc.append({ad, metin});
    }
    return sonuc;
}

TakvimIstemci::TakvimIstemci(Kapsayici &kapsayici)
    : TakvimIstemci(kapsayici.al<HttpClient>(), &kapsayici.al<YetkiReddi>()) {}

TakvimIstemci::TakvimIstemci(HttpClient &client, YetkiReddi *ret) : aktarim_(client, tkAyari(ret)) {}

QString TakvimIstemci::yetenekIcin(const QString &yol, const QByteArray &yontem) {
    return yontem == "POST" && yol == u"/calendar/events" ? QStringLiteral("calendar.create")
                                                          : QStringLiteral("calendar.view");
}

QCoro::Task<Json> TakvimIstemci::oku(QString yol, QList<std::pair<QString, QVariant>> sorgu) {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = tkSorguTemizle(sorgu)};
    // The client may go with its session while the request runs: only copies are used after the
    // wait.
    const ModulAktarim aktarim = aktarim_;
    const Json zarf = co_await aktarim.zarf(std::move(istek));
    Json veri = azAlan(zarf, "data");
    co_return veri;
}

QCoro::Task<TkKayit> TakvimIstemci::yaz(QString yol, Json govde) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"), .yol = std::move(yol), .govde = std::move(govde)};
    const ModulAktarim aktarim = aktarim_;
    const Json zarf = co_await aktarim.zarf(std::move(istek));
    TkKayit kayit{.mesaj = tkMetin(azAlan(zarf, "message")).trimmed(), .veri = azM(azAlan(zarf, "data"))};
    co_return kayit;
}

QCoro::Task<TkVadesiGelenler> TakvimIstemci::vadesiGelenler() {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("limit"), 10}};
    const Json veri = co_await oku(QStringLiteral("/calendar/reminders/due"), std::move(sorgu));
    TkVadesiGelenler sonuc;
    sonuc.items = sar<TkBildirim>(nesneler(azAlan(veri, "items")));
    const qint64 aralik = tkSayi(azAlan(veri, "poll_after_seconds"));
    sonuc.aralikSn = aralik <= 0 ? 60 : aralik < 10 ? 10 : aralik > 300 ? 300 : int(aralik);
    const Json &okunmamis = azAlan(veri, "unread_count");
    sonuc.okunmamis = okunmamis.is_null() ? sonuc.items.size() : tkSayi(okunmamis);
    sonuc.sunucuZamani = tkMetin(azAlan(veri, "server_time"));
    co_return sonuc;
}

QCoro::Task<TkYakinGecmis> TakvimIstemci::yakinGecmis() {
    QList<std::pair<QString, QVariant>> sorgu;
    const Json veri = co_await oku(QStringLiteral("/calendar/reminders/recent"), std::move(sorgu));
    TkYakinGecmis sonuc{.okunmamis = sar<TkBildirim>(nesneler(azAlan(veri, "unread"))),
                        .okunan = sar<TkBildirim>(nesneler(azAlan(veri, "read")))};
    co_return sonuc;
}

QCoro::Task<TkKayit> TakvimIstemci::gosterildi(qint64 id) {
    Json govde{{"id", id}};
    TkKayit k = co_await yaz(QStringLiteral("/calendar/reminders/displayed"), std::move(govde));
    co_return k;
}

QCoro::Task<TkKayit> TakvimIstemci::okundu(qint64 id) {
    Json govde{{"id", id}};
    TkKayit k = co_await yaz(QStringLiteral("/calendar/reminders/read"), std::move(govde));
    co_return k;
}

QCoro::Task<TkKayit> TakvimIstemci::ertele(qint64 id, qint64 dakika) {
    if (dakika < 1 || dakika > 1440)
        throw TkHata(TkHata::kErtelemeSiniri, 422, ApiErrorKind::validation);
    Json govde{{"id", id}, {"minutes", dakika}};
    TkKayit k = co_await yaz(QStringLiteral("/calendar/reminders/snooze"), std::move(govde));
    co_return k;
}

QCoro::Task<TkKayit> TakvimIstemci::tamamla(qint64 id) {
    Json govde{{"id", id}};
    TkKayit k = co_await yaz(QStringLiteral("/calendar/reminders/complete"), std::move(govde));
    co_return k;
}

QCoro::Task<TkKayit> TakvimIstemci::tumunuOku() {
    Json govde = Json::object();
    TkKayit k = co_await yaz(QStringLiteral("/calendar/reminders/mark-all-read"), std::move(govde));
    co_return k;
}

QCoro::Task<QList<TkEtkinlik>> TakvimIstemci::etkinlikler(QDateTime baslangic, QDateTime bitis,
                                                          QStringList turler, QString arama) {
    const QString bicim = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("start"), baslangic.toString(bicim)},
                                              {QStringLiteral("end"), bitis.toString(bicim)},
                                              {QStringLiteral("types"), turler},
                                              {QStringLiteral("q"), arama}};
    const Json veri = co_await oku(QStringLiteral("/calendar/events"), std::move(sorgu));
    co_return etkinlikListesi(veri, true);
}

QCoro::Task<QList<TkEtkinlik>> TakvimIstemci::yaklasan(int limit) {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("days"), 30}, {QStringLiteral("limit"), limit}};
    const Json veri = co_await oku(QStringLiteral("/calendar/upcoming"), std::move(sorgu));
    co_return etkinlikListesi(veri, false);
}

QCoro::Task<QList<TkOzelGun>> TakvimIstemci::ozelGunler() {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("days"), 120}, {QStringLiteral("limit"), 6}};
    const Json veri = co_await oku(QStringLiteral("/calendar/special-days"), std::move(sorgu));
    co_return sar<TkOzelGun>(nesneler(azAlan(veri, "items")));
}

QCoro::Task<TkKayit> TakvimIstemci::olustur(Json govde) {
    TkKayit k = co_await yaz(QStringLiteral("/calendar/events"), std::move(govde));
    co_return k;
}

TakvimIstemci &takvimIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TakvimIstemci>();
}

} // namespace tarvix
