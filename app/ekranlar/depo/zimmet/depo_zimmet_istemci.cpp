// The warehouse client's asset operations, over its transport.
#include "app/ekranlar/depo/zimmet/depo_zimmet_istemci.h"
#include "app/ekranlar/depo/depo_hata.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/zimmet/zimmet_kayitlari.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// A raw answer: done, a request for confirmation, or a refusal thrown with its status.
ZimmetVerSonucu verSonucu(const Json &ham) {
    ZimmetVerSonucu sonuc;
    sonuc.mesaj = s(azAlan(ham, "message"));
    // Success is decided first, so a successful answer is never read as a request for
    // confirmation, whatever its data holds.
    if (bayrak(azAlan(ham, "success")))
        return sonuc;
    const Json data = m(azAlan(ham, "data"));
    // Not an error: the caller gets both amounts, for example 2 in mevcut against 5 in istenen,
    // and can repeat the call with negatifOnay set.
    if (bayrak(azAlan(data, "need_confirm"))) {
        sonuc.onayGerekli = true;
        sonuc.mevcut = d(azAlan(data, "mevcut"));
        sonuc.istenen = d(azAlan(data, "istenen"));
        return sonuc;
    }
    // Read by the warehouse's table: a refusal is certain, a 5xx open unless it says nothing was
    // written.
    const int durum = int(i(azAlan(ham, "_kod")));
    // A refusal without a message gets a fixed text: status 422 with an empty message ends here. A
    // 503, or a 422 that has a message, goes on to yanittan.
    if (sonuc.mesaj.isEmpty() && durum > 0 && durum < 500)
        throw DepoHata(ModulHatasi(QStringLiteral("Zimmet kaydedilemedi."), durum, durumTuru(durum)));
    // Works on a copy because ham is const. The _kod field is taken out of the body and passed as
    // the status instead, with 0 or less passed as none.
    Json govde = ham;
    govde.erase("_kod");
    throw DepoHata::yanittan(durum > 0 ? std::optional<int>(durum) : std::nullopt, govde, true,
                             DepoYazma::ham);
}

// The hand-out a write under the id made, among the newest records; a server whose rows carry
// no operation id cannot tell.
std::optional<ZimmetVerSonucu> zimmetiBul(const Json &satirlar, const QString &islemId) {
    // Tells two kinds of miss apart. Rows that carry ids but no match give no value, as does an
    // empty list; rows that all lack islem_id throw, because their silence proves nothing about
    // the write.
    bool kimlikli = false;
    for (const Json &z : satirlar) {
        if (!z.is_object() || !z.contains("islem_id"))
            continue;
        kimlikli = true;
        if (s(z["islem_id"]) == islemId) {
            ZimmetVerSonucu sonuc;
            sonuc.mesaj = QStringLiteral("Zimmet kaydedilmiş: ") + s(azAlan(z, "zimmet_no"));
            return sonuc;
        }
    }
    if (!kimlikli && !satirlar.empty())
        throw DepoHata(ModulHatasi(QStringLiteral("Sunucu zimmetin hangi işlemle yazıldığını bildirmiyor."),
                                   std::nullopt, ApiErrorKind::unknown));
    return std::nullopt;
}

} // namespace

QCoro::Task<ZimmetSayfasi> DepoZimmetIstemci::zimmetSayfasi(ZimmetSorgusu sorgu) {
    QString yol = QStringLiteral("/depo/zimmet");
    // The query object builds its own request fields, so the filters of the screen and of the
    // lookups below are written in one place.
    Alanlar alanlar = sorgu.sorgu();
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    co_return ZimmetSayfasi::fromJson(veri(zarf));
}

QCoro::Task<ZimmetVerSonucu> DepoZimmetIstemci::zimmetVer(Json govde, bool negatifOnay, QString islemId) {
    QString yol = QStringLiteral("/depo/zimmet");
    // Added only after a confirmation, as the text 1 and not a number or boolean; without it the
    // field is absent.
    if (negatifOnay)
        govde["negatif_onay"] = "1";
    // The raw answer is needed here because verSonucu tells a confirmation request from a refusal
    // by fields of the body and by _kod.
    const Json ham = co_await gonderHam(std::move(yol), std::move(govde), std::move(islemId));
    co_return verSonucu(ham);
}

// For checking after a lost answer. It must be given the same islemId as zimmetVer, since that is
// what the rows are compared with; no value means the rows show no such write.
QCoro::Task<std::optional<ZimmetVerSonucu>> DepoZimmetIstemci::zimmetBul(QString islemId) {
    QString yol = QStringLiteral("/depo/zimmet");
    ZimmetSorgusu sorgu;
    sorgu.gorunum = QStringLiteral("kayit");
    Alanlar alanlar = sorgu.sorgu();
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    co_return zimmetiBul(l(azAlan(veri(zarf), "zimmetler")), islemId);
}

QCoro::Task<QString> DepoZimmetIstemci::zimmetIade(std::optional<qint64> iadeDepoId, qint64 zimmetId,
                                                   QString notlar, QString islemId) {
    QString yol = QStringLiteral("/depo/zimmet-iade");
    Json govde{{"zimmet_id", zimmetId}};
    // No warehouse, 0 and negative ids all leave the field out, so the request never names a
    // warehouse that was not chosen.
    if (iadeDepoId && *iadeDepoId > 0)
        govde["iade_depo_id"] = *iadeDepoId;
    // Sent as typed: the server decides what blanks mean.
    if (!notlar.isEmpty())
        govde["notlar"] = notlar.toStdString();
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return s(azAlan(zarf, "message"));
}

// Has three outcomes: an empty string when the record is found as returned, no value when it is
// found but not returned, and an exception when it is not in the list. Callers must therefore test
// whether the optional holds a value, not whether the text is empty.
QCoro::Task<std::optional<QString>> DepoZimmetIstemci::zimmetIadeBul(qint64 zimmetId, QString zimmetNo) {
    QString yol = QStringLiteral("/depo/zimmet");
    ZimmetSorgusu sorgu;
    sorgu.gorunum = QStringLiteral("kayit");
    // The number only narrows the list. The row is then picked by id, because a text search may
    // also bring other records.
    sorgu.q = zimmetNo.trimmed();
    Alanlar alanlar = sorgu.sorgu();
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    for (const Json &z : l(azAlan(veri(zarf), "zimmetler")))
        if (i(azAlan(z, "id")) == zimmetId) {
            if (s(azAlan(z, "durum")) == u"iade")
                co_return QString();
            co_return std::nullopt;
        }
    // A missing row says nothing about the return, so it must not be reported as not returned,
    // which could lead to a second attempt.
    throw DepoHata(ModulHatasi(QStringLiteral("Zimmet kaydı listede bulunamadı; iadenin sonucu okunamadı."),
                               std::nullopt, ApiErrorKind::unknown));
}

// Returns everything held under one person key in a single request, and gives back the count the
// server reports in adet.
QCoro::Task<qint64> DepoZimmetIstemci::zimmetKisiIade(QString kisiAnahtar, QString islemId) {
    QString yol = QStringLiteral("/depo/zimmet-kisi-iade");
    Json govde{{"kisi_anahtar", kisiAnahtar.toStdString()}};
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return i(azAlan(veri(zarf), "adet"));
}

QCoro::Task<ZimmetAramaSonucu> DepoZimmetIstemci::zimmetAra(QString q) {
    // Read before the wait: the client may go while it runs.
    const QUrl taban = client().tabanUrl();
    QString yol = QStringLiteral("/depo/zimmet-ara");
    Alanlar sorgu{{QStringLiteral("q"), q}};
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return ZimmetAramaSonucu::fromJson(veri(zarf), taban);
}

DepoZimmetIstemci &depoZimmetIstemciProvider(Kapsayici &kapsayici) {
    // The container owns the client; callers borrow the reference and must not keep it beyond the
    // container's life.
    return kapsayici.al<DepoZimmetIstemci>();
}

} // namespace tarvix
