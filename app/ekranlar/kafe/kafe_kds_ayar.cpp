/*
 * Turns the stored JSON into a valid settings record, derives the waiting thresholds from it and
 * writes changes back. A notifier reads its store once, in its constructor, and json() replaces
 * unusable minutes there, so the record it holds satisfies gecerli() from the start. ayarla()
 * keeps it so by refusing invalid records, and ozetDegistir() goes through it too. The store
 * behind it is a file or, with an environment variable set, plain memory.
 */
#include "app/ekranlar/kafe/kafe_kds_ayar.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/kafe/kafe_dosya.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

const QString kEtiket = QStringLiteral("[kafe-kds-ayar] ");

// Numbers out of range are rejected before the cast to int, so the narrowing cannot overflow. A
// stored 7.5 gives 8, while the text "7.5" gives varsayilan because toInt takes whole numbers
// only.
int dakikaOku(const Json &m, const char *anahtar, int varsayilan) {
    if (!m.is_object() || !m.contains(anahtar))
        return varsayilan;
    const Json &v = m.at(anahtar);
    if (v.is_number_integer()) {
        const qint64 d = v.get<qint64>();
        return d >= -1000000 && d <= 1000000 ? int(d) : varsayilan;
    }
    if (v.is_number()) {
        const double d = v.get<double>();
        // std::round takes halves away from zero.
        return std::isfinite(d) && std::abs(d) <= 1e6 ? int(std::round(d)) : varsayilan;
    }
    if (v.is_string()) {
        bool tamam = false;
        const int d = QString::fromStdString(v.get<std::string>()).trimmed().toInt(&tamam);
        return tamam ? d : varsayilan;
    }
    return varsayilan;
}

} // namespace

KfEsik KfEsik::dakika(int dikkat, int uyari, int tehlike) {
    return {std::chrono::minutes(dikkat), std::chrono::minutes(uyari), std::chrono::minutes(tehlike)};
}

// The highest limit is tested first, so a wait exactly on a limit already has the higher level:
// with 5, 10 and 15 minutes, 9:59 gives 1 and 10:00 gives 2.
int KfEsik::seviye(Sure bekleme) const {
    if (bekleme >= tehlike)
        return 3;
    if (bekleme >= uyari)
        return 2;
    if (bekleme < dikkat)
        return 0;
    return 1;
}

KfTon KfEsik::seviyeTonu(int seviye) {
    switch (seviye) {
    case 1:
        return kfTonBilgi;
    case 2:
        return kfTonUyari;
    case 3:
        return kfTonTehlike;
    default:
        return kfTonNotr;
    }
}

bool KdsAyar::gecerli() const {
    return dikkatDk >= 1 && dikkatDk < uyariDk && uyariDk < tehlikeDk && tehlikeDk <= kEnCok;
}

KdsAyar KdsAyar::json(const Json &m) {
    KdsAyar a;
    a.dikkatDk = dakikaOku(m, "dikkat_dk", 5);
    a.uyariDk = dakikaOku(m, "uyari_dk", 10);
    a.tehlikeDk = dakikaOku(m, "tehlike_dk", 15);
    a.ozetAcik = m.is_object() && m.contains("ozet_acik") && m.at("ozet_acik").is_boolean() &&
                 m.at("ozet_acik").get<bool>();
    // The three go back together, since a single default could break the order: a file holding
    // only 20 for dikkat_dk reads as 20, 10, 15 and ends as 5, 10, 15.
    if (!a.gecerli()) {
        a.dikkatDk = 5;
        a.uyariDk = 10;
        a.tehlikeDk = 15;
    }
    return a;
}

Json KdsAyar::toJson() const {
    return Json{
        {"dikkat_dk", dikkatDk}, {"uyari_dk", uyariDk}, {"tehlike_dk", tehlikeDk}, {"ozet_acik", ozetAcik}};
}

KdsAyar KdsAyar::copyWith(const Degisiklik &d) const {
    KdsAyar a = *this;
    a.dikkatDk = d.dikkatDk.value_or(dikkatDk);
    a.uyariDk = d.uyariDk.value_or(uyariDk);
    a.tehlikeDk = d.tehlikeDk.value_or(tehlikeDk);
    a.ozetAcik = d.ozetAcik.value_or(ozetAcik);
    return a;
}

KfEsik KdsAyar::esik() const {
    return gecerli() ? KfEsik::dakika(dikkatDk, uyariDk, tehlikeDk) : KfEsik{};
}

// From a valid record, only neighbours in the way move, and by the least that keeps the order:
// from 5, 10, 15, setting threshold 0 to 20 gives 20, 21, 22, and setting threshold 1 to 4 gives
// 3, 4, 15. The clamps leave room for the pushed neighbours, so they stay within 1 to kEnCok.
KdsAyar KdsAyar::esikla(int i, int dakika) const {
    KdsAyar a = *this;
    if (i == 0) {
        a.dikkatDk = std::clamp(dakika, 1, kEnCok - 2);
        if (a.uyariDk <= a.dikkatDk)
            a.uyariDk = a.dikkatDk + 1;
        if (a.tehlikeDk <= a.uyariDk)
            a.tehlikeDk = a.uyariDk + 1;
    } else if (i == 1) {
        a.uyariDk = std::clamp(dakika, 2, kEnCok - 1);
        if (a.dikkatDk >= a.uyariDk)
            a.dikkatDk = a.uyariDk - 1;
        if (a.tehlikeDk <= a.uyariDk)
            a.tehlikeDk = a.uyariDk + 1;
    } else {
        a.tehlikeDk = std::clamp(dakika, 3, kEnCok);
        if (a.uyariDk >= a.tehlikeDk)
            a.uyariDk = a.tehlikeDk - 1;
        if (a.dikkatDk >= a.uyariDk)
            a.dikkatDk = a.uyariDk - 1;
    }
    return a;
}

KdsDosyaDepo::KdsDosyaDepo(QString klasor)
    : dosyaYolu_(QDir(klasor).filePath(QString::fromLatin1(KdsAyar::kDosyaAdi))) {}

std::optional<Json> KdsDosyaDepo::oku() {
    return kafeDosyasiniOku(dosyaYolu_, kEtiket);
}

QCoro::Task<> KdsDosyaDepo::yaz(Json nesne) {
    const QString yol = dosyaYolu_;
    co_await kafeDosyasiniYaz(yol, std::move(nesne), kEtiket);
}

QCoro::Task<> KdsBellekDepo::yaz(Json nesne) {
    son_ = std::move(nesne);
    ++yazma_;
    co_return;
}

std::unique_ptr<KdsAyarDepo> KdsAyarDepo::olustur(Kapsayici &) {
    // A variable set to an empty value counts as set.
    if (qEnvironmentVariableIsSet(kBellekDegiskeni))
        return std::make_unique<KdsBellekDepo>();
    return std::make_unique<KdsDosyaDepo>(uygulamaVeriKlasoru());
}

KdsAyarDepo &kafeKdsAyarDepoProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KdsAyarDepo>();
}

KdsAyarNotifier::KdsAyarNotifier(Kapsayici &kapsayici)
    : KdsAyarNotifier(kafeKdsAyarDepoProvider(kapsayici)) {}

KdsAyarNotifier::KdsAyarNotifier(KdsAyarDepo &depo, QObject *ust) : QObject(ust), depo_(depo) {
    // Without a stored object the defaults of KdsAyar stay. The store is held by reference and
    // must outlive the notifier.
    if (const std::optional<Json> okunan = depo_.oku())
        ayar_ = KdsAyar::json(*okunan);
}

QCoro::Task<> KdsAyarNotifier::ayarla(KdsAyar ayar) {
    // The same record writes nothing, unless the last write failed: then the file still holds
    // the older settings, and a save tried again must reach it.
    const bool farkli = !(ayar == ayar_);
    if (!ayar.gecerli() || (!farkli && !yazilamadi_))
        co_return;
    // Current before the signal and the write, so a slot calling deger() sees the new record, and
    // a failed write does not take it back.
    ayar_ = ayar;
    // A save repeated after a failed write has nothing new to announce.
    if (farkli)
        Q_EMIT degisti(ayar_);
    QCoro::Task<> yazma = depo_.yaz(ayar.toJson());
    co_await kafeAyarYazimi(this, yazilamadi_, std::move(yazma));
}

QCoro::Task<> KdsAyarNotifier::ozetDegistir() {
    // Only the flag is set, so copyWith keeps the thresholds; as those are valid and the flag
    // differs, ayarla does not turn this change away.
    KdsAyar::Degisiklik d;
    d.ozetAcik = !ayar_.ozetAcik;
    const KdsAyar yeni = ayar_.copyWith(d);
    co_await ayarla(yeni);
}

KdsAyarNotifier &kafeKdsAyarProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KdsAyarNotifier>();
}

} // namespace tarvix
