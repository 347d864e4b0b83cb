// The quote client's PDF download.
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/api/api_exception.h"

namespace tarvix {

// Gives a value only for text that is a JSON object: after trimming it must start with "{", and
// the parse runs without exceptions, so broken JSON comes back as discarded and ends as none, like
// empty bytes or an array.
std::optional<Json> TeklifIstemci::jsonCoz(const QByteArray &bayt) {
    const QString metin = QString::fromUtf8(bayt).trimmed();
    if (!metin.startsWith(u'{'))
        return std::nullopt;
    Json j = Json::parse(metin.toStdString(), nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    return j;
}

QCoro::Task<QByteArray> TeklifIstemci::pdf(qint64 id, std::shared_ptr<HttpIptal> iptal) {
    co_return co_await pdfGetir(QStringLiteral("/teklif/belgeler/%1/pdf").arg(id), std::move(iptal));
}

QCoro::Task<QByteArray> TeklifIstemci::pdfGetir(QString yol, std::shared_ptr<HttpIptal> iptal, Sorgu sorgu,
                                                Sure alim) {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{
        .yol = yol, .sorgu = std::move(sorgu), .yanitTuru = HttpYanitTuru::bayt, .iptal = std::move(iptal)};
    istek.sureler.alim = alim.value_or(kUzunSure);
    // The request is sent as a copy because istek is needed again below, where yanitHatasi builds
    // the error from it.
    ModulIstegi giden = istek;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    // A body of just the four bytes "%PDF" is refused too: something must follow the mark.
    if (yanit.durum < 400 && yanit.bayt.size() > 4 && yanit.bayt.startsWith("%PDF"))
        co_return yanit.bayt;
    HttpYanit okunan = yanit;
    okunan.govde = jsonCoz(yanit.bayt).value_or(Json(nullptr));
    // A success status whose body is neither a PDF nor a JSON object is an invalid response.
    if (okunan.durum < 400 && !okunan.govde.is_object())
        throw TeklifHata(api_hata::kGecersizYanit, okunan.durum, ApiErrorKind::invalidResponse);
    std::rethrow_exception(aktarim.yanitHatasi(okunan, istek));
}

} // namespace tarvix
