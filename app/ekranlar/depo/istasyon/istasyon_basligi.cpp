/*
 * Holds the header that scanned movements share: direction, supplier and invoice, or reason,
 * recipient and place, plus the warehouse. Setters store a value and emit degisti; changing the
 * direction or warehouse emits hareketDegisti first. The lists come from a provider subscription
 * that listeleriIzle opens and drops, so whatever reads them must cope with their absence. The
 * chosen warehouse is loaded from local settings per company in the constructor, checked against
 * the list on every read, and written back by depoSec. ozet condenses the filled fields into one
 * line.
 */
#include "app/ekranlar/depo/istasyon/istasyon_basligi.h"

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/depo/depo_ayarlari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <algorithm>

namespace tarvix {

namespace {

// Settings registered in the container win; the process-wide instance is only the fallback.
YerelAyar &ayarlar(Kapsayici &kapsayici) {
    YerelAyar *ayar = kapsayici.bul<YerelAyar>();
    return ayar ? *ayar : YerelAyar::instance();
}

// Empty when there is no auth notifier or nobody is signed in; the warehouse choice is then
// neither loaded nor stored.
std::optional<qint64> firmasi(Kapsayici &kapsayici) {
    const AuthNotifier *n = kapsayici.bul<AuthNotifier>();
    const MobileUser *k = n ? n->state().girisYapan() : nullptr;
    if (!k)
        return std::nullopt;
    return k->companyId;
}

// The settings object is taken by reference and used inside the coroutine, so it must outlive the
// write. The ids are plain copies.
QCoro::Task<> depoyuSakla(YerelAyar &ayar, qint64 firma, qint64 depo) {
    co_await istasyonDepoAyarla(ayar, int(firma), int(depo));
}

} // namespace

// The company is read once here, so a later change of user does not alter firmaId_. The stored
// warehouse is taken unchecked because the lists are not there yet; seciliDepo does the matching.
IstasyonBasligi::IstasyonBasligi(Kapsayici &oturum, std::optional<TransferKipi> transfer, QObject *ust)
    : QObject(ust), oturum_(oturum), transfer_(std::move(transfer)), firmaId_(firmasi(oturum)) {
    if (firmaId_)
        if (const std::optional<int> depo = istasyonDepo(ayarlar(oturum_), int(*firmaId_)))
            depo_ = *depo;
}

// Repeated calls with the same value do nothing, which keeps the signal from being connected
// twice. Dropping the subscription emits nothing, and from then on listeler() returns null.
void IstasyonBasligi::listeleriIzle(bool izle) {
    if (izle == listeler_.gecerli())
        return;
    if (!izle) {
        listeler_ = {};
        return;
    }
    listeler_ = istasyonListeleriProvider(oturum_).izle(0);
    connect(&listeler_.sinyal(), &SaglayiciSinyali::degisti, this, &IstasyonBasligi::degisti);
    Q_EMIT degisti();
}

const SaglayiciDurumu<IstasyonListeleri> *IstasyonBasligi::listeDurumu() const {
    return listeler_.gecerli() ? &listeler_.durum() : nullptr;
}

// Null both without a subscription and while the state carries no value, so callers test a single
// pointer.
const IstasyonListeleri *IstasyonBasligi::listeler() const {
    const auto *d = listeDurumu();
    return d && d->deger ? &*d->deger : nullptr;
}

void IstasyonBasligi::listeleriYenile() {
    istasyonListeleriProvider(oturum_).yenile(0);
}

void IstasyonBasligi::transferAyarla(std::optional<TransferKipi> transfer) {
    transfer_ = std::move(transfer);
    Q_EMIT degisti();
}

void IstasyonBasligi::tipSec(const QString &tip) {
    tip_ = tip;
    acik_ = true;
    Q_EMIT hareketDegisti();
    Q_EMIT degisti();
}

void IstasyonBasligi::ac() {
    acik_ = true;
    Q_EMIT degisti();
}

// The header stays open while nedenEksik() holds; the caller learns this from false, and no signal
// is sent.
bool IstasyonBasligi::kapat() {
    if (nedenEksik())
        return false;
    acik_ = false;
    Q_EMIT degisti();
    return true;
}

void IstasyonBasligi::cariMetniDegisti(const QString &metin) {
    cariMetni_ = metin;
    // Typed text no longer stands for the picked record, so the id goes with the first edit.
    // faturaMetniDegisti keeps the same rule.
    cariId_.reset();
    Q_EMIT degisti();
}

void IstasyonBasligi::cariSec(const CariSecenegi &cari) {
    cariMetni_ = cari.ad;
    cariId_ = cari.id;
    Q_EMIT degisti();
}

// The two ways of naming an invoice exclude each other: "elle" drops the picked invoice and its
// text, any other mode drops the typed document number.
void IstasyonBasligi::faturaModuSec(const QString &mod) {
    faturaModu_ = mod;
    if (mod == u"elle") {
        eFaturaId_.reset();
        faturaMetni_.clear();
    } else {
        belgeNo_.clear();
    }
    Q_EMIT degisti();
}

void IstasyonBasligi::faturaMetniDegisti(const QString &metin) {
    faturaMetni_ = metin;
    eFaturaId_.reset();
    Q_EMIT degisti();
}

void IstasyonBasligi::faturaSec(const FaturaSecenegi &fatura) {
    faturaMetni_ = fatura.faturaNo;
    eFaturaId_ = fatura.id;
    // The invoice supplies the supplier only if none has been picked. Text typed without a pick
    // has no id, so it is replaced.
    if (fatura.cariId && !fatura.cariAd.isEmpty() && !cariId_) {
        cariMetni_ = fatura.cariAd;
        cariId_ = fatura.cariId;
    }
    Q_EMIT degisti();
}

void IstasyonBasligi::belgeNoDegisti(const QString &metin) {
    belgeNo_ = metin;
    Q_EMIT degisti();
}

void IstasyonBasligi::maliyetGuncelleAyarla(bool evet) {
    maliyetGuncelle_ = evet;
    Q_EMIT degisti();
}

void IstasyonBasligi::nedenDegisti(const QString &metin) {
    neden_ = metin;
    Q_EMIT degisti();
}

void IstasyonBasligi::kimeVerildiDegisti(const QString &metin) {
    kimeVerildi_ = metin;
    Q_EMIT degisti();
}

void IstasyonBasligi::verilisYeriSec(std::optional<qint64> id) {
    verilisYeriId_ = id;
    Q_EMIT degisti();
}

// Adding a place also selects it. A repeated id is not appended again, but it still becomes the
// selection.
void IstasyonBasligi::verilisYeriEkle(const IdAd &yer) {
    const bool var = std::any_of(eklenenVerilisYerleri_.begin(), eklenenVerilisYerleri_.end(),
                                 [&](const IdAd &y) { return y.id == yer.id; });
    if (!var)
        eklenenVerilisYerleri_.append(yer);
    verilisYeriId_ = yer.id;
    Q_EMIT degisti();
}

void IstasyonBasligi::projeSec(std::optional<qint64> id) {
    projeId_ = id;
    Q_EMIT degisti();
}

void IstasyonBasligi::teslimAlanDegisti(const QString &metin) {
    teslimAlan_ = metin;
    Q_EMIT degisti();
}

// Falls back to the first warehouse when the remembered one is not listed, without touching depo_.
// With 7 remembered and 3 and 5 listed the result is 3, and 7 applies again once it is listed.
std::optional<qint64> IstasyonBasligi::seciliDepo() const {
    const IstasyonListeleri *l = listeler();
    if (!l || l->depolar.isEmpty())
        return std::nullopt;
    if (depo_)
        for (const IdAd &d : l->depolar)
            if (d.id == *depo_)
                return d.id;
    return l->depolar.first().id;
}

void IstasyonBasligi::depoSec(std::optional<qint64> depoId) {
    if (!depoId)
        return;
    depo_ = depoId;
    Q_EMIT hareketDegisti();
    // The choice belongs to the company on this computer; the other companies' stay.
    if (firmaId_)
        depoyuSakla(ayarlar(oturum_), *firmaId_, *depoId);
    Q_EMIT degisti();
}

QString IstasyonBasligi::depoAdi() const {
    const IstasyonListeleri *l = listeler();
    const std::optional<qint64> depo = seciliDepo();
    // With a single warehouse there is nothing to tell apart, so the name stays empty and ozet
    // leaves it out.
    if (!l || l->depolar.size() < 2 || !depo)
        return {};
    for (const IdAd &d : l->depolar)
        if (d.id == *depo)
            return d.ad;
    return {};
}

// During a transfer stock is read from the source warehouse, whatever is selected in the header.
std::optional<qint64> IstasyonBasligi::stokDeposu() const {
    return transfer_ ? transfer_->cikisDepoId : seciliDepo();
}

// Places added here follow the listed ones until the list itself contains them: listed 1 and 2
// with added 2 and 3 gives 1, 2, 3.
QList<IdAd> IstasyonBasligi::verilisYerleri() const {
    const IstasyonListeleri *l = listeler();
    QList<IdAd> liste = l ? l->verilisYerleri : QList<IdAd>();
    const QList<IdAd> sunucudakiler = liste;
    for (const IdAd &y : eklenenVerilisYerleri_)
        if (std::none_of(sunucudakiler.begin(), sunucudakiler.end(),
                         [&](const IdAd &o) { return o.id == y.id; }))
            liste.append(y);
    return liste;
}

QString IstasyonBasligi::ozet() const {
    QStringList parcalar;
    if (giris()) {
        if (const QString cari = cariMetni_.trimmed(); !cari.isEmpty())
            parcalar << cari;
        // Invoice text that was typed but not picked has no id, so it does not appear here;
        // belgeNo_ is used instead.
        const QString fatura = (eFaturaId_ ? faturaMetni_ : belgeNo_).trimmed();
        if (!fatura.isEmpty())
            parcalar << QStringLiteral("Fatura: ") + fatura;
        if (maliyetGuncelle_)
            parcalar << QStringLiteral("maliyet güncellenir");
    } else {
        if (const QString n = neden_.trimmed(); !n.isEmpty())
            parcalar << n;
        if (const QString k = kimeVerildi_.trimmed(); !k.isEmpty())
            parcalar << QStringLiteral("→ ") + k;
        if (verilisYeriId_)
            for (const IdAd &y : verilisYerleri())
                if (y.id == *verilisYeriId_) {
                    parcalar << QStringLiteral("@ ") + y.ad;
                    break;
                }
    }
    if (const QString depo = depoAdi(); !depo.isEmpty())
        parcalar << depo;
    return parcalar.isEmpty() ? QStringLiteral("Başlık boş — doldurmak için tıklayın")
                              : parcalar.join(QStringLiteral(" · "));
}

} // namespace tarvix
