#include "app/ekranlar/finans/masraf/masraf_yazma.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"

#include <QPointer>

#include <stdexcept>

namespace tarvix {

namespace {

// The chosen document travels inside the flow's body, so a changed file is a changed write and
// a write taken up from the pending file still has its bytes.
constexpr const char *kBelge = "_belge";

using Tur = MasrafYazici::Tur;

MasrafYazmaSonucu sonuctan(const MasrafSonucu &s) {
    return {.mesaj = s.mesaj, .uyari = s.uyari};
}

QCoro::Task<MasrafYazmaSonucu> gonderIc(const MasrafIstemci *c, Tur tur, qint64 id, Json govde,
                                        QString islemId) {
    switch (tur) {
    case Tur::kayit: {
        std::optional<MasrafBelgesi> belge;
        if (const Json &b = azAlan(govde, kBelge); b.is_object()) {
            const std::string veri = b.value("veri", std::string());
            belge = MasrafBelgesi{.ad = crS(azAlan(b, "ad")),
                                  .baytlar = QByteArray::fromBase64(QByteArray::fromStdString(veri))};
        }
        govde.erase(kBelge);
        const MasrafSonucu s =
            co_await c->kaydetGovde(id, std::move(govde), std::move(belge), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::sil: {
        const MasrafSonucu s = co_await c->sil(id, std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::odendi: {
        const MasrafSonucu s =
            co_await c->odendi(id, crI(azAlan(govde, "hesap_id")), crS(azAlan(govde, "odeme_tarihi")),
                               crS(azAlan(govde, "odeme_yontemi")), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::odenmedi: {
        const MasrafSonucu s = co_await c->odenmedi(id, std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::belgeSil: {
        const MasrafSonucu s = co_await c->belgeSil(id, std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::kalemEkle: {
        const MasrafKalemi k = co_await c->kalemEkle(crS(azAlan(govde, "ad")), std::move(islemId));
        co_return MasrafYazmaSonucu{.kalem = k};
    }
    case Tur::kalemGuncelle:
        co_await c->kalemGuncelle(id, crS(azAlan(govde, "ad")), std::move(islemId));
        co_return MasrafYazmaSonucu{};
    case Tur::kalemSil: {
        const QString mesaj = co_await c->kalemSil(id, std::move(islemId));
        co_return MasrafYazmaSonucu{.mesaj = mesaj};
    }
    case Tur::tekrarKaydet: {
        const MasrafSonucu s = co_await c->tekrarKaydetGovde(std::move(govde), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::tekrarDuzenle: {
        const MasrafSonucu s =
            co_await c->tekrarDuzenle(id, crS(azAlan(govde, "ad")), crS(azAlan(govde, "bitis")),
                                      crD(azAlan(govde, "tutar")), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::tekrarDurum: {
        const MasrafSonucu s = co_await c->tekrarDurum(id, crB(azAlan(govde, "aktif")), std::move(islemId));
        co_return sonuctan(s);
    }
    case Tur::tekrarSil: {
        const MasrafSonucu s = co_await c->tekrarSil(id, std::move(islemId));
        co_return sonuctan(s);
    }
    }
    throw std::logic_error("masraf yazma türü");
}

} // namespace

MasrafYazici::MasrafYazici(Kapsayici &oturum, Tur tur, qint64 kayitId, QObject *ust)
    : QObject(ust), oturum_(oturum), tur_(tur), kayitId_(kayitId),
      akis_(new MasrafYazmaAkisi({}, {}, {}, this)), anahtar_(finIstekAnahtari()) {
    akis_->bekleyenDosyasiAyarla(finBekleyenYazmalar(oturum), kayitAnahtari());
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &MasrafYazici::degisti);
    oncekiOturumdan_ = akis_->bekleyeniGeriYukle([this](const Json &govde) { return gonderim(govde); });
    if (oncekiOturumdan_)
        if (const std::optional<Json> g = acikGovde()) {
            // The open write keeps its key: the same body goes again under it.
            if (const QString k = crS(azAlan(*g, "istek_anahtari")); !k.isEmpty())
                anahtar_ = k;
            Json yalin = *g;
            yalin.erase("istek_anahtari");
            sonGovde_ = yalin;
        }
}

MasrafYazici::~MasrafYazici() {
    // An open write stays in the pending file for the next window or start.
    akis_->kapat();
}

QString MasrafYazici::kayitAnahtari() const {
    const QString id = QString::number(kayitId_);
    switch (tur_) {
    case Tur::kayit:
        return kayitId_ > 0 ? QStringLiteral("masraf:") + id : QStringLiteral("masraf:yeni");
    case Tur::sil:
        return QStringLiteral("masraf:%1:sil").arg(id);
    case Tur::odendi:
        return QStringLiteral("masraf:%1:odendi").arg(id);
    case Tur::odenmedi:
        return QStringLiteral("masraf:%1:odenmedi").arg(id);
    case Tur::belgeSil:
        return QStringLiteral("masraf:%1:belge-sil").arg(id);
    case Tur::kalemEkle:
        return QStringLiteral("masraf-kalem:yeni");
    case Tur::kalemGuncelle:
        return QStringLiteral("masraf-kalem:") + id;
    case Tur::kalemSil:
        return QStringLiteral("masraf-kalem:%1:sil").arg(id);
    case Tur::tekrarKaydet:
        return QStringLiteral("masraf-tekrar:yeni");
    case Tur::tekrarDuzenle:
        return QStringLiteral("masraf-tekrar:") + id;
    case Tur::tekrarDurum:
        return QStringLiteral("masraf-tekrar:%1:durum").arg(id);
    case Tur::tekrarSil:
        return QStringLiteral("masraf-tekrar:%1:sil").arg(id);
    }
    return {};
}

MasrafYazmaAkisi::Gonderim MasrafYazici::gonderim(const Json &govde) const {
    const MasrafIstemci *c = &masrafIstemciProvider(oturum_);
    const Tur tur = tur_;
    const qint64 id = kayitId_;
    return [c, tur, id, govde](QString islemId) {
        return gonderIc(c, tur, id, govde, std::move(islemId));
    };
}

QCoro::Task<MasrafYazici::Sonuc> MasrafYazici::gonder(Json govde, std::optional<MasrafBelgesi> belge) {
    QPointer<MasrafYazici> ben(this);
    govde.erase("istek_anahtari");
    if (belge && tur_ == Tur::kayit)
        govde[kBelge] = {{"ad", belge->ad.toStdString()}, {"veri", belge->baytlar.toBase64().toStdString()}};
    if (belirsiz() && govde != sonGovde_)
        co_return Sonuc::bekliyor;
    // A changed body (or document) is another write: a new expense gets a key of its own.
    if (govde != sonGovde_) {
        anahtar_ = finIstekAnahtari();
        sonGovde_ = govde;
    }
    Json tam = govde;
    if (tur_ == Tur::kayit && kayitId_ < 1)
        tam["istek_anahtari"] = anahtar_.toStdString();
    std::optional<MasrafYazmaSonucu> s;
    try {
        MasrafYazmaAkisi::Gonderim g = gonderim(tam);
        s = co_await akis_->yaz(tam, std::move(g));
    } catch (const std::logic_error &) {
        co_return Sonuc::bekliyor;
    }
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return bitir(s);
}

QCoro::Task<MasrafYazici::Sonuc> MasrafYazici::yenidenGonder() {
    QPointer<MasrafYazici> ben(this);
    const std::optional<MasrafYazmaSonucu> s = co_await akis_->tekrarDene();
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return bitir(s);
}

MasrafYazici::Sonuc MasrafYazici::bitir(const std::optional<MasrafYazmaSonucu> &sonuc) {
    const YazmaAsamasi a = akis_->asama();
    if (sonuc || a == YazmaAsamasi::basarili) {
        finTazele(oturum_);
        return Sonuc::kaydedildi;
    }
    if (a == YazmaAsamasi::belirsiz) {
        finTazele(oturum_);
        return Sonuc::belirsiz;
    }
    return Sonuc::reddedildi;
}

QCoro::Task<> MasrafYazici::kaydedildiSay() {
    QPointer<MasrafYazici> ben(this);
    co_await akis_->kaydedildiSay();
    if (ben)
        finTazele(oturum_);
}

QCoro::Task<> MasrafYazici::vazgec() {
    co_await akis_->birak();
}

QString MasrafYazici::hataMetni() const {
    return akis_->hata() ? akis_->hata()->message() : QString();
}

} // namespace tarvix
