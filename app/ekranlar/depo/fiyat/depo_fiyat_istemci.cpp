/*
 * Sends the price agreement calls and keeps each apply or undo recoverable when its answer is
 * lost. Reads go straight to the server and are parsed from the envelope's "data"; previews pass
 * through gonderFiyat without being kept. Applies and undos enter the one shared flow, akis_,
 * which sends them under an operation id and settles a lost answer by looking for that id in the
 * operation history. While one write is open, a different one is held back until the history has
 * answered for the first. The flow can outlive the client, so its coroutines hold their own
 * reference to it.
 */
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The price writes' flow: the envelope of the apply or undo; its body is the path and the body sent.
class DepoFiyatIstemci::Akis : public DepoYazmaAkisi<Json> {
public:
    Akis(DepoFiyatIstemci *istemci)
        : DepoYazmaAkisi<Json>(DepoYazma::fiyat,
                               [istemci](QString islemId) { return gecmisteBul(istemci, islemId); }) {}

    // Looks for the write's id on page 1 of the history and, when found, builds an envelope like
    // the server's own, so FiyatSonucu::zarftan can read it as if the answer had arrived. No value
    // means the write is not listed there.
    static QCoro::Task<std::optional<Json>> gecmisteBul(DepoFiyatIstemci *istemci, QString islemId) {
        const FiyatGecmisi gecmis = co_await istemci->fiyatGecmis(1);
        bool kimlikli = false;
        for (const FiyatIslemi &i : gecmis.kayitlar) {
            kimlikli = kimlikli || i.istekVar;
            if (i.istekId == islemId)
                co_return Json{
                    {"success", true},
                    {"message",
                     (QStringLiteral("Değişiklik İşlem Geçmişi'nde kayıtlı: ") + i.ozet).toStdString()},
                    {"data", {{"sonuc", {{"islem_id", i.id}, {"site_degisecek", i.siteDegisecek}}}}}};
        }
        // A page with records but no request ids proves nothing about this write, so it throws
        // instead of answering "not found", which would let the write be given up. An empty page
        // does count as "not found".
        if (!kimlikli && !gecmis.kayitlar.isEmpty())
            throw DepoHata(
                ModulHatasi(QStringLiteral("Sunucu işlemlerin hangi istekle yapıldığını bildirmiyor."),
                            std::nullopt, ApiErrorKind::unknown));
        co_return std::nullopt;
    }

    // Rebuilds the send from the stored body, both for a new write and for one restored after a
    // restart. The lambda owns a copy of the body, so it can run again with the id the flow hands
    // it.
    Gonderim gonderim(DepoFiyatIstemci *istemci, const Json &govde) {
        return [istemci, govde](QString islemId) {
            return istemci->gonder(QString::fromStdString(govde.value("yol", std::string())),
                                   govde.value("govde", Json::object()), std::move(islemId),
                                   DepoYazma::fiyat);
        };
    }
};

DepoFiyatIstemci::DepoFiyatIstemci(Kapsayici &kapsayici)
    : DepoIstemci(kapsayici), akis_(std::make_shared<Akis>(this)) {
    akis_->bekleyenDosyasiAyarla(depoBekleyenYazmalar(kapsayici), QStringLiteral("fiyat"));
    // What a crash left open comes back as open, to be read back before the next price write.
    akis_->bekleyeniGeriYukle([this](const Json &govde) { return akis_->gonderim(this, govde); });
}

// Built from a bare HttpClient, the flow gets no pending file and restores nothing.
DepoFiyatIstemci::DepoFiyatIstemci(HttpClient &client)
    : DepoIstemci(client), akis_(std::make_shared<Akis>(this)) {}

// Calls under way share akis_ and may keep it alive after this, while its callbacks hold a plain
// pointer to this client; hence the flow is closed here.
DepoFiyatIstemci::~DepoFiyatIstemci() {
    akis_->kapat();
}

bool DepoFiyatIstemci::fiyatBelirsiz() const {
    return akis_->asama() == YazmaAsamasi::belirsiz;
}

QString DepoFiyatIstemci::fiyatBelirsizMetni() const {
    if (!fiyatBelirsiz())
        return {};
    return akis_->hata() ? akis_->hata()->message() : DepoHata::kYanitsizFiyat;
}

QCoro::Task<> DepoFiyatIstemci::fiyatKaydedildiSay() {
    // The local copy keeps the flow alive across the co_await even if the client is destroyed
    // meanwhile.
    const std::shared_ptr<Akis> akis = akis_;
    co_await akis->kaydedildiSay();
    akis->sifirla();
}

QCoro::Task<FiyatSonucu> DepoFiyatIstemci::fiyatYenidenGonder() {
    const std::shared_ptr<Akis> akis = akis_;
    const Json zarf = co_await akis->yenidenGonderVeSonuclandir(Json::object());
    co_return FiyatSonucu::zarftan(zarf);
}

// Without kalici the call is sent once with an empty operation id and leaves no trace in the flow.
// With it, the write goes through akis_.
QCoro::Task<Json> DepoFiyatIstemci::gonderFiyat(QString yol, Json govde, bool kalici) {
    if (!kalici) {
        const Json zarf = co_await gonder(std::move(yol), std::move(govde), QString(), DepoYazma::fiyat);
        co_return zarf;
    }
    const std::shared_ptr<Akis> akis = akis_;
    // Path and body together identify a write. Undoing operation 12 with another imza, or an apply
    // with "tekrar" added, is therefore a different write, not a resend.
    Json yazma{{"yol", yol.toStdString()}, {"govde", govde}};
    if (akis->asama() == YazmaAsamasi::belirsiz && akis->govde() != yazma) {
        // Another price write while one is open: only once the history settles the open one.
        const YazmaSorgusu bulunan = co_await akis->durumuSor();
        // Found in the history: the open write is done and only the flow is reset. Not there: it
        // is given up. Any other answer stops the new write, because both could otherwise take
        // effect.
        if (bulunan == YazmaSorgusu::tamamlandi)
            akis->sifirla();
        else if (bulunan == YazmaSorgusu::yok)
            co_await akis->birak();
        else
            throw DepoHata(
                ModulHatasi(QStringLiteral("Önceki fiyat değişikliğinin sonucu hâlâ belirsiz ve İşlem "
                                           "Geçmişi okunamadı; önce onu sonuçlandırın."),
                            std::nullopt, ApiErrorKind::unknown));
    }
    // Must come before yazma is moved on the next line; the lambda has already copied it.
    Akis::Gonderim gonderim = akis->gonderim(this, yazma);
    const Json zarf = co_await akis->yazVeSonuclandir(std::move(yazma), std::move(gonderim), Json::object());
    co_return zarf;
}

// The change travels as JSON text inside the JSON body. Preview and apply use the same serializer,
// so the same change reaches the server as the same text.
QCoro::Task<FiyatOnizleme> DepoFiyatIstemci::fiyatOnizle(Json degisiklik) {
    Json govde{{"degisiklik", fiyatDegisiklikMetni(degisiklik).toStdString()}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/onizle"), std::move(govde));
    co_return FiyatOnizleme::zarftan(zarf);
}

QCoro::Task<FiyatSonucu> DepoFiyatIstemci::fiyatUygula(Json degisiklik, QString imza,
                                                       std::optional<qint64> onayAdet, bool tekrar) {
    Json govde{{"degisiklik", fiyatDegisiklikMetni(degisiklik).toStdString()}, {"imza", imza.toStdString()}};
    // Sent whenever a count was given, even 0; leaving the field out means no count was confirmed.
    if (onayAdet)
        govde["onay_adet"] = *onayAdet;
    if (tekrar)
        govde["tekrar"] = "1";
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/uygula"), std::move(govde), true);
    co_return FiyatSonucu::zarftan(zarf);
}

QCoro::Task<FiyatGeriAlOnizleme> DepoFiyatIstemci::fiyatGeriAlOnizle(qint64 islemId) {
    Json govde{{"islem_id", islemId}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/geri-al-onizle"), std::move(govde));
    co_return FiyatGeriAlOnizleme::zarftan(zarf);
}

QCoro::Task<FiyatSonucu> DepoFiyatIstemci::fiyatGeriAl(qint64 islemId, QString imza) {
    Json govde{{"islem_id", islemId}, {"imza", imza.toStdString()}};
    const Json zarf = co_await gonderFiyat(QStringLiteral("/depo/fiyat/geri-al"), std::move(govde), true);
    co_return FiyatSonucu::zarftan(zarf);
}

// A missing "data" becomes a null Json, which depo_oku::m receives before parsing.
QCoro::Task<FiyatSayfasi> DepoFiyatIstemci::fiyatSayfa() {
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat"));
    co_return FiyatSayfasi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

QCoro::Task<FiyatGecmisi> DepoFiyatIstemci::fiyatGecmis(int sayfa) {
    Alanlar sorgu;
    if (sayfa > 1)
        sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat/gecmis"), std::move(sorgu));
    co_return FiyatGecmisi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

QCoro::Task<FiyatKartBilgisi> DepoFiyatIstemci::fiyatKart(qint64 kartId) {
    Alanlar sorgu{{QStringLiteral("id"), QString::number(kartId)}};
    const Json zarf = co_await al(QStringLiteral("/depo/fiyat/kart"), std::move(sorgu));
    co_return FiyatKartBilgisi::fromJson(depo_oku::m(zarf.value("data", Json())));
}

DepoFiyatIstemci &depoFiyatIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoFiyatIstemci>();
}

} // namespace tarvix
