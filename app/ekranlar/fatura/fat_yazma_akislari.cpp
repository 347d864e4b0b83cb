/*
 * Wraps the client calls for issuing, posting and stock marks as send functions for the shared
 * write flow, and reads an invoice's preparation back to tell whether an open posting or mark took
 * effect. Each maker captures the client and the body, while the flow hands in the request id when
 * it calls. A refused or uncertain issue leaves as a FatHata, so the flow sees a returned value
 * only for a success.
 */
#include "app/ekranlar/fatura/fat_yazma_akislari.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QSet>

namespace tarvix {

namespace {

// Each send and read-back is a plain coroutine function, never a lambda.
QCoro::Task<FatKesSonucu> kesGonder(FatKesIstemci istemci, Json govde, QString kimlik) {
    FatKesSonucu s = co_await istemci.kes(std::move(govde), std::move(kimlik));
    // The final true marks the record as an open outcome. The refusal below leaves that argument
    // out, and so counts as settled.
    if (s.tur == FatKesSonucu::Tur::belirsiz)
        throw FatHata(s.mesaj, s.durum, ApiErrorKind::unknown, Json::object(), s.kod, {}, true);
    if (s.tur == FatKesSonucu::Tur::reddedildi)
        throw FatHata(s.mesaj, s.durum, ApiErrorKind::validation, Json::object(), s.kod);
    co_return s;
}

QCoro::Task<FsSonuc> isleGonder(FsIstemci istemci, Json govde, QString kimlik) {
    co_return co_await istemci.isle(std::move(govde), std::move(kimlik));
}

QCoro::Task<QString> durumGonder(FsIstemci istemci, Json govde, QString kimlik) {
    const qint64 fatura = azI(azAlan(govde, "fatura_id"));
    // Only the exact text "geri_al" undoes; any other value goes out as the outside-stock mark.
    // fsDurumOku makes the same test to pick the state it expects, so the two must change
    // together.
    if (azS(azAlan(govde, "tur")) == u"geri_al")
        co_return co_await istemci.geriAl(fatura, std::move(kimlik));
    co_return co_await istemci.stokDisi(fatura, std::move(kimlik));
}

} // namespace

QCoro::Task<std::optional<FsSonuc>> fsIsleOku(FsIstemci istemci, Json govde) {
    QSet<qint64> idler;
    for (const Json &k : govde.value("kalemler", Json::array()))
        idler.insert(azI(azAlan(k, "kalem_id")));
    const FsHazirlik h = co_await istemci.hazirla(azI(azAlan(govde, "fatura_id")));
    int islenen = 0, bulunan = 0;
    for (const FsKalem &k : h.kalemler)
        if (idler.contains(k.id)) {
            ++bulunan;
            islenen += k.islendi;
        }
    if (bulunan > 0 && islenen == bulunan)
        co_return FsSonuc{.mesaj = QStringLiteral("Stoğa işlenmiş (doğrulandı)")};
    if (islenen == 0)
        co_return std::nullopt;
    // Some of the lines only: another posting took part of them; nobody can tell which.
    throw FatHata(QStringLiteral("Kalemlerin bir kısmı işlenmiş görünüyor; stok hareketlerini kontrol edin."),
                  std::nullopt, ApiErrorKind::unknown, Json::object(), {}, {}, true);
}

QCoro::Task<std::optional<QString>> fsDurumOku(FsIstemci istemci, Json govde) {
    const QString hedef =
        azS(azAlan(govde, "tur")) == u"geri_al" ? QStringLiteral("bekliyor") : QStringLiteral("stok_disi");
    const FsHazirlik h = co_await istemci.hazirla(azI(azAlan(govde, "fatura_id")));
    if (h.durum == hedef)
        co_return QString();
    co_return std::nullopt;
}

QString fsDurumAnahtari(qint64 faturaId) {
    return QStringLiteral("fatura-stok-durum:%1").arg(faturaId);
}

Json fsDurumGovdesi(qint64 faturaId, const QString &tur) {
    return Json{{"fatura_id", faturaId}, {"tur", tur.toStdString()}};
}

QString fsIsleAnahtari(qint64 faturaId) {
    return QStringLiteral("fatura-stok:%1").arg(faturaId);
}

std::shared_ptr<BekleyenYazmalar> fatBekleyenDosyasi(Kapsayici &oturum) {
    return kullanicininBekleyenYazmalari(oturum, QStringLiteral("fatura"));
}

FatKesAkisi::Gonderim fatKesGonderimi(FatKesIstemci istemci, Json govde) {
    // Both captures are copies that stay unchanged, so a repeated call sends the same body.
    // kesGonder takes its arguments by value, which keeps them in its own frame across the await,
    // even once this function object is gone.
    return [istemci, govde](QString kimlik) {
        return kesGonder(istemci, govde, std::move(kimlik));
    };
}

FsDurumAkisi::Gonderim fsDurumGonderimi(FsIstemci istemci, Json govde) {
    return [istemci, govde](QString kimlik) {
        return durumGonder(istemci, govde, std::move(kimlik));
    };
}

FsIsleAkisi::Gonderim fsIsleGonderimi(FsIstemci istemci, Json govde) {
    return [istemci, govde](QString kimlik) {
        return isleGonder(istemci, govde, std::move(kimlik));
    };
}

} // namespace tarvix
