#include "app/ekranlar/fatura/fs_isle_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fs_istemci.h"
#include "app/ekranlar/fatura/fs_yazma.h"
#include "app/kit/dpx_sayi.h"

#include <QPointer>

#include <cmath>

namespace tarvix {

namespace {

QString siraOnu(const FsKalem &k) {
    return QString::number(k.sira) + QStringLiteral(". kalem: ");
}

} // namespace

QString fsCarpanMetni(double carpan) {
    if (std::isfinite(carpan) && carpan == std::floor(carpan) && std::abs(carpan) < 1e15)
        return QString::number(qint64(carpan));
    return crSayi(carpan, 4);
}

std::optional<double> fsCarpanOku(const QString &metin) {
    const std::optional<double> d = dpxSayiOku(metin);
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    return d;
}

FsKarar fsVarsayilanKarar(const FsKalem &kalem) {
    if (!kalem.oneriler.isEmpty()) {
        const FsOneri &ilk = kalem.oneriler.first();
        if (ilk.karar == u"kart" && ilk.kart && ilk.skor >= 60)
            return {.karar = QStringLiteral("kart"),
                    .kart = ilk.kart,
                    .skor = ilk.skor,
                    .kuralId = ilk.kuralId,
                    .carpan = fsCarpanMetni(ilk.carpan)};
        if (ilk.karar == u"stok_disi")
            return {.karar = QStringLiteral("stok_disi"),
                    .skor = ilk.skor,
                    .kuralId = ilk.kuralId,
                    .carpan = fsCarpanMetni(1)};
    }
    return {.karar = QStringLiteral("atla"),
            .carpan = fsCarpanMetni(kalem.paketAdedi >= 2 ? kalem.paketAdedi : 1)};
}

QString fsGirecekMetni(const FsKalem &kalem, const FsKarar &karar) {
    const double yazilan = fsCarpanOku(karar.carpan).value_or(1);
    const double etkin = yazilan > 0 ? yazilan : 1;
    QString m = QStringLiteral("Stoğa girecek: ") + crSayi(kalem.miktar * etkin);
    if (kalem.paketAdedi >= 2 && yazilan == 1)
        m += QStringLiteral(" · adında ") + QString::number(kalem.paketAdedi) +
             QStringLiteral("'li paket geçiyor, çarpanı kontrol edin");
    return m;
}

FsIsleDenetleyici::FsIsleDenetleyici(Kapsayici &oturum, FsHazirlik hazirlik, QObject *ust)
    : QObject(ust), oturum_(oturum), hazirlik_(std::move(hazirlik)), bekleyenler_(hazirlik_.bekleyenler()) {
    for (const FsKalem &k : bekleyenler_)
        kararlar_.insert(k.id, fsVarsayilanKarar(k));
    if (hazirlik_.varsayilanDepo > 0)
        depo_ = hazirlik_.varsayilanDepo;
    else if (!hazirlik_.depolar.isEmpty())
        depo_ = hazirlik_.depolar.first().id;
    maliyet_ = hazirlik_.tl && hazirlik_.maliyetGuncelle;
}

const FsKarar &FsIsleDenetleyici::karar(qint64 kalemId) const {
    static const FsKarar kBos{.karar = QStringLiteral("atla")};
    const auto it = kararlar_.constFind(kalemId);
    return it == kararlar_.constEnd() ? kBos : *it;
}

FsKarar &FsIsleDenetleyici::degisecek(qint64 kalemId) {
    return kararlar_[kalemId];
}

void FsIsleDenetleyici::kararSec(qint64 kalemId, const QString &karar) {
    if (!kararlar_.contains(kalemId))
        return;
    degisecek(kalemId).karar = karar.isEmpty() ? QStringLiteral("atla") : karar;
    Q_EMIT degisti();
}

void FsIsleDenetleyici::oneriAl(qint64 kalemId, const FsOneri &oneri) {
    if (!kararlar_.contains(kalemId) || !oneri.kart)
        return;
    FsKarar &k = degisecek(kalemId);
    k.kart = oneri.kart;
    k.skor = oneri.skor;
    k.kuralId = oneri.kuralId;
    k.carpan = fsCarpanMetni(oneri.carpan);
    Q_EMIT degisti();
}

void FsIsleDenetleyici::kartAl(qint64 kalemId, const FsKart &kart) {
    if (!kararlar_.contains(kalemId))
        return;
    FsKarar &k = degisecek(kalemId);
    k.kart = kart;
    k.skor = 0;
    k.kuralId = 0;
    k.arama.clear();
    Q_EMIT degisti();
}

void FsIsleDenetleyici::kartiBirak(qint64 kalemId) {
    if (!kararlar_.contains(kalemId))
        return;
    FsKarar &k = degisecek(kalemId);
    k.kart.reset();
    k.skor = 0;
    k.kuralId = 0;
    Q_EMIT degisti();
}

void FsIsleDenetleyici::carpanYaz(qint64 kalemId, const QString &metin) {
    if (!kararlar_.contains(kalemId) || kararlar_.value(kalemId).carpan == metin)
        return;
    degisecek(kalemId).carpan = metin;
    Q_EMIT metinDegisti(kalemId);
}

void FsIsleDenetleyici::aramaYaz(qint64 kalemId, const QString &metin) {
    if (!kararlar_.contains(kalemId))
        return;
    degisecek(kalemId).arama = metin;
}

void FsIsleDenetleyici::depoSec(std::optional<qint64> depo) {
    if (!depo || *depo == depo_)
        return;
    depo_ = *depo;
    Q_EMIT degisti();
}

void FsIsleDenetleyici::maliyetSec(bool guncelle) {
    if (maliyet_ == guncelle)
        return;
    maliyet_ = guncelle;
    Q_EMIT degisti();
}

FsIsleDenetleyici::Hazirlanan FsIsleDenetleyici::hazirla() const {
    Hazirlanan h;
    for (const FsKalem &k : bekleyenler_) {
        const FsKarar &kr = karar(k.id);
        if (kr.karar == u"atla")
            continue;
        const bool kartli = kr.karar == u"kart" || kr.karar == u"yeni";
        const std::optional<double> carpan = fsCarpanOku(kr.carpan);
        if (kr.karar == u"kart" && !kr.kart)
            h.hatalar << siraOnu(k) + QStringLiteral("stok kartı seçin.");
        if (kartli && !carpan && !kr.carpan.trimmed().isEmpty())
            h.hatalar << siraOnu(k) + QStringLiteral("çarpan okunamadı.");
        else if (kartli && !(carpan.value_or(0) > 0))
            h.hatalar << siraOnu(k) + QStringLiteral("çarpan sıfırdan büyük olmalı.");
        h.kalemler.append(
            fsIsleKalemi(k, kr.karar, kr.kart ? kr.kart->id : 0, carpan.value_or(0), kr.skor, kr.kuralId));
        if (kr.karar != u"stok_disi")
            ++h.giris;
    }
    // Without a warehouse nothing may go: the server would be sent warehouse 0.
    if (depo_ <= 0 && !h.kalemler.isEmpty())
        h.hatalar << QStringLiteral("Depo seçin.");
    return h;
}

QString FsIsleDenetleyici::onayMetni() const {
    return hazirlik_.tedarikci + QStringLiteral(" · ") + hazirlik_.faturaNo;
}

QStringList FsIsleDenetleyici::onayMaddeleri(const Hazirlanan &h) const {
    QStringList m;
    const qsizetype t = h.kalemler.size();
    if (h.giris > 0)
        m << QString::number(h.giris) + QStringLiteral(" kalem için seçilen depoya GİRİŞ hareketi yazılır.");
    if (h.giris < t)
        m << QString::number(t - h.giris) + QStringLiteral(" kalem stok dışı işaretlenir.");
    if (maliyet_)
        m << QStringLiteral("Kart maliyetleri fatura birim fiyatıyla güncellenir.");
    m << QStringLiteral("Eşleşmeler hatırlanır; sonraki faturalarda öneri olur.");
    return m;
}

void FsIsleDenetleyici::hatalariAyarla(QStringList hatalar) {
    hatalar_ = std::move(hatalar);
    Q_EMIT degisti();
}

QString FsIsleDenetleyici::kimlik() {
    const Json govde = FsIstemci::isleGovdesi(depo_, hazirlik_.faturaId, hazirla().kalemler, maliyet_);
    return kimlik_.icin(QString::fromStdString(govde.dump()));
}

QCoro::Task<FsIsleDenetleyici::Sonuc> FsIsleDenetleyici::gonder(Hazirlanan h) {
    QPointer<FsIsleDenetleyici> ben(this);
    mesgul_ = true;
    hatalar_.clear();
    Q_EMIT degisti();
    const QString id = kimlik();
    const qint64 fatura = hazirlik_.faturaId;
    const FatYazmaSonucu<FsSonuc> r =
        co_await fsIsleYaz(fsIstemciProvider(oturum_), depo_, fatura, h.kalemler, maliyet_, id);
    Sonuc s;
    if (!ben)
        co_return s;
    // Whatever the check read, the invoice and its stock are shown as the server has them now.
    if (r.belirsiz)
        fatTazele(oturum_);
    mesgul_ = false;
    if (r.tamam()) {
        s.tamam = true;
        if (r.deger) {
            s.mesaj = r.deger->mesaj.isEmpty() ? QStringLiteral("Stoğa işlendi") : r.deger->mesaj;
            s.alt = r.deger->hatalar.join(u'\n');
        } else {
            s.mesaj = r.belirsizMetni(QStringLiteral("işlendi"), QStringLiteral("işlenmedi"));
        }
    } else if (r.belirsiz) {
        hatalar_ = {r.belirsizMetni(QStringLiteral("işlendi"), QStringLiteral("işlenmedi"))};
    } else {
        hatalar_ = r.hata->message().split(u'\n');
    }
    Q_EMIT degisti();
    co_return s;
}

} // namespace tarvix
