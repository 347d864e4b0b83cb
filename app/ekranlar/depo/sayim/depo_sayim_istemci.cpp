// The warehouse client's stock-count operations, over its transport.
#include "app/ekranlar/depo/sayim/depo_sayim_istemci.h"
#include "app/ekranlar/depo/depo_hata.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/sayim/sayim_kayitlari.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// This text stands in when a refusal carries no message, so the exception thrown for it never has
// an empty one.
const QString kSatirIslenemedi = QStringLiteral("Satır işlenemedi.");

// The name and the date go out as given, with no check or trimming here.
Json baslatmaGovdesi(qint64 depoId, const QString &ad, const QString &tarih) {
    return Json{{"depo_id", depoId}, {"sayim_adi", ad.toStdString()}, {"sayim_tarihi", tarih.toStdString()}};
}

// The keys in the order the server documents them; a card id only above 0, a barcode only when
// given.
Json satirGovdesi(qint64 sayimId, const DepoSayimIstemci::SayimSatirIstegi &istek) {
    // The count's id is the one key set in every case; the conditional keys are added after it.
    Json g{{"sayim_id", sayimId}};
    if (istek.kartId && *istek.kartId > 0)
        g["kart_id"] = *istek.kartId;
    if (!istek.barkod.isEmpty())
        g["barkod"] = istek.barkod.toStdString();
    // The quantity travels as text made by depoMiktarMetni, not as a JSON number.
    g["miktar"] = depoMiktarMetni(istek.miktar).toStdString();
    g["mode"] = istek.mod.toStdString();
    return g;
}

Json sayimGovdesi(qint64 sayimId) {
    return Json{{"sayim_id", sayimId}};
}

// The key "sayilmayan" does double duty: it carries the user's choice and also marks the body as a
// completion, which sayimKapanisGonder and sayimKapanisiBul test for.
Json tamamlamaGovdesi(qint64 sayimId, const QString &sayilmayan) {
    return Json{{"sayim_id", sayimId}, {"sayilmayan", sayilmayan.toStdString()}};
}

// Sorts a raw answer three ways. Success gives an accepted line, a refusal with a known code gives
// a result the screen can act on, and anything else throws. The raw envelope is needed because the
// code and the candidates sit in the "data" of a refused answer.
SayimOkutma okutmaSonucu(const Json &ham, const QUrl &taban) {
    const QString mesaj = s(azAlan(ham, "message"));
    const Json data = m(azAlan(ham, "data"));
    if (bayrak(azAlan(ham, "success")))
        return SayimOkutma::kabul(m(azAlan(data, "satir")), mesaj);
    const QString kod = s(azAlan(data, "code"));
    // With "COKLU" and two entries in "adaylar" the result holds two cards to choose from; without
    // entries the list stays empty, and basarili keeps its default of false.
    if (SayimOkutma::bilinenKodlar().contains(kod)) {
        SayimOkutma o;
        o.kod = kod;
        o.mesaj = mesaj;
        for (const Json &aday : l(azAlan(data, "adaylar")))
            o.adaylar.append(DepoKarti::fromJson(aday, taban));
        return o;
    }
    // A "_kod" of 0 or less is passed on as no status at all, while durumTuru still gets the
    // number as read.
    const int durum = int(i(azAlan(ham, "_kod")));
    throw ApiException(mesaj.isEmpty() ? kSatirIslenemedi : mesaj,
                       durum > 0 ? std::optional<int>(durum) : std::nullopt, durumTuru(durum));
}

} // namespace

QCoro::Task<SayimSayfasi> DepoSayimIstemci::sayimSayfasi(SayimSorgusu sorgu) {
    QString yol = QStringLiteral("/depo/sayim");
    Alanlar alanlar = sorgu.sorgu();
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    co_return SayimSayfasi::fromJson(veri(zarf));
}

QCoro::Task<qint64> DepoSayimIstemci::sayimBaslat(QString sayimAdi, qint64 depoId, QString tarih,
                                                  QString islemId) {
    QString yol = QStringLiteral("/depo/sayim-baslat");
    Json govde = baslatmaGovdesi(depoId, sayimAdi, tarih);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return i(azAlan(veri(zarf), "id"));
}

// Uses gonderHam where the other writes use gonder, since okutmaSonucu has to see refused answers
// too.
QCoro::Task<SayimOkutma> DepoSayimIstemci::sayimSatir(qint64 sayimId, SayimSatirIstegi istek,
                                                      QString islemId) {
    // Read before the wait: the client may go while it runs.
    const QUrl taban = client().tabanUrl();
    QString yol = QStringLiteral("/depo/sayim-satir");
    Json govde = satirGovdesi(sayimId, istek);
    const Json ham = co_await gonderHam(std::move(yol), std::move(govde), std::move(islemId));
    co_return okutmaSonucu(ham, taban);
}

QCoro::Task<QString> DepoSayimIstemci::sayimTamamla(QString sayilmayan, qint64 sayimId, QString islemId) {
    QString yol = QStringLiteral("/depo/sayim-tamamla");
    Json govde = tamamlamaGovdesi(sayimId, sayilmayan);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return s(azAlan(zarf, "message"));
}

QCoro::Task<QString> DepoSayimIstemci::sayimIptal(qint64 sayimId, QString islemId) {
    QString yol = QStringLiteral("/depo/sayim-iptal");
    Json govde = sayimGovdesi(sayimId);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return s(azAlan(zarf, "message"));
}

// The optional decides the kind, not its content: even an empty string inside it gives a
// completion body, and only nullopt gives a cancellation.
Json DepoSayimIstemci::sayimKapanisGovdesi(qint64 sayimId, std::optional<QString> sayilmayan) {
    return sayilmayan ? tamamlamaGovdesi(sayimId, *sayilmayan) : sayimGovdesi(sayimId);
}

QCoro::Task<QString> DepoSayimIstemci::sayimKapanisGonder(Json govde, QString islemId) {
    // The path is derived from the body alone, so a body restored from the pending file reaches
    // the right endpoint with nothing else saved. It has to be worked out before govde is moved
    // away below.
    QString yol = govde.contains("sayilmayan") ? QStringLiteral("/depo/sayim-tamamla")
                                               : QStringLiteral("/depo/sayim-iptal");
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return s(azAlan(zarf, "message"));
}

// Asks for the page of the count named in the body and compares its status with the ending the
// body wanted. It writes nothing, so it may be repeated.
QCoro::Task<std::optional<QString>> DepoSayimIstemci::sayimKapanisiBul(Json govde) {
    const bool tamamlama = govde.contains("sayilmayan");
    SayimSorgusu sorgu;
    sorgu.id = i(azAlan(govde, "sayim_id"));
    const SayimSayfasi sayfa = co_await sayimSayfasi(sorgu);
    // A page without this count proves nothing about the ending, so it throws instead of returning
    // nullopt, which would read as "not ended this way".
    if (!sayfa.aktif || sayfa.aktif->id != sorgu.id)
        throw DepoHata(ModulHatasi(QStringLiteral("Sayım okunamadı."), std::nullopt, ApiErrorKind::unknown));
    const SayimBasligi &b = *sayfa.aktif;
    // The comparison catches the count that ended the other way. A completion body with status
    // "iptal" gives true == true, so nullopt; a cancellation body with "iptal" gives true ==
    // false, so the message below is returned.
    if (b.acik() || (b.durum == u"iptal") == tamamlama)
        co_return std::nullopt;
    co_return tamamlama
        ? (b.tamamlanmaNotu.isEmpty() ? QStringLiteral("Sayım tamamlanmış")
                                      : QStringLiteral("Sayım tamamlanmış: ") + b.tamamlanmaNotu)
        : QStringLiteral("Sayım iptal edilmiş");
}

DepoSayimIstemci &depoSayimIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoSayimIstemci>();
}

} // namespace tarvix
