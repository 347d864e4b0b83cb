/*
 * Keeps the cafe's record in memory and writes each change to its file. The notifier reads the
 * store once when it is built; after that every change copies the current record, replaces the
 * fields concerned and ends in yaz(), which updates memory, signals and then stores. Changes must
 * take that path, because it also remembers a failed write.
 */
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/kafe/kafe_dosya.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDir>

namespace tarvix {

KafeDosyaDepo::KafeDosyaDepo(QString klasor)
    : dosyaYolu_(QDir(klasor).filePath(QString::fromLatin1(KafeYerelAyar::kDosyaAdi))) {}

std::optional<Json> KafeDosyaDepo::oku() {
    return kafeDosyasiniOku(dosyaYolu_, QStringLiteral("[kafe-ayar] "));
}

QCoro::Task<> KafeDosyaDepo::yaz(Json nesne) {
    co_await kafeDosyasiniYaz(dosyaYolu_, std::move(nesne), QStringLiteral("[kafe-ayar] "));
}

std::unique_ptr<KafeYerelDepo> KafeYerelDepo::olustur(Kapsayici &) {
    return std::make_unique<KafeDosyaDepo>(uygulamaVeriKlasoru());
}

KafeYerelDepo &kafeYerelDepoProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeYerelDepo>();
}

KafeYerelAyarNotifier::KafeYerelAyarNotifier(Kapsayici &kapsayici)
    : KafeYerelAyarNotifier(kafeYerelDepoProvider(kapsayici)) {}

// The store is held by reference and must outlive the notifier. The clock is read once, so owed
// reports are aged out at loading and not later. With nothing stored, the record keeps its
// defaults.
KafeYerelAyarNotifier::KafeYerelAyarNotifier(KafeYerelDepo &depo, std::function<QDateTime()> saat,
                                             QObject *ust)
    : QObject(ust), depo_(depo) {
    const QDateTime simdi = saat ? saat() : QDateTime::currentDateTime();
    if (const std::optional<Json> okunan = depo_.oku())
        ayar_ = KafeYerelAyar::json(*okunan, simdi);
}

QCoro::Task<> KafeYerelAyarNotifier::ayarla(KafeYerelAyar ayar) {
    // ayar may have been copied before later changes, so these five fields are taken from the
    // current record; otherwise saving settings would undo additions counted meanwhile.
    KafeYerelAyar::Degisiklik d;
    d.yaziciPc = ayar_.yaziciPc();
    d.yaziciFirmalar = ayar_.yaziciFirmalar();
    d.bildirilecek = ayar_.bildirilecek();
    d.posFavori = ayar_.posFavori();
    d.posSayac = ayar_.posSayac();
    KafeYerelAyar yeni = ayar.copyWith(d);
    co_await yaz(std::move(yeni));
}

QCoro::Task<> KafeYerelAyarNotifier::yaziciPcAyarla(qint64 firma, bool acik) {
    if (firma < 1)
        co_return;
    QSet<qint64> firmalar = ayar_.yaziciFirmalar();
    if (acik)
        firmalar.insert(firma);
    else
        firmalar.remove(firma);
    KafeYerelAyar::Degisiklik d;
    d.yaziciFirmalar = firmalar;
    // With the general switch left on, yaziciPcMi() would stay true for a company just removed.
    // Turning it off also ends the role for companies that only the switch covered.
    d.yaziciPc = false;
    KafeYerelAyar yeni = ayar_.copyWith(d);
    co_await yaz(std::move(yeni));
}

QCoro::Task<> KafeYerelAyarNotifier::bildirilecekAyarla(qint64 firma, KafeBildirilecekler harita) {
    if (firma < 1)
        co_return;
    QMap<qint64, KafeBildirilecekler> hepsi = ayar_.bildirilecek();
    // An empty map removes the company's key, so no empty entries pile up.
    if (harita.isEmpty())
        hepsi.remove(firma);
    else
        hepsi.insert(firma, harita);
    KafeYerelAyar::Degisiklik d;
    d.bildirilecek = hepsi;
    KafeYerelAyar yeni = ayar_.copyWith(d);
    co_await yaz(std::move(yeni));
}

QCoro::Task<> KafeYerelAyarNotifier::urunEklendi(qint64 firma, qint64 urun) {
    if (firma < 1 || urun < 1)
        co_return;
    QMap<qint64, KafeSayaclar> sayaclar = ayar_.posSayac();
    // value() gives an empty list for a company not seen before, so its first product starts at 1.
    sayaclar.insert(firma, kafeSayacArtir(sayaclar.value(firma), urun));
    KafeYerelAyar::Degisiklik d;
    d.posSayac = sayaclar;
    KafeYerelAyar yeni = ayar_.copyWith(d);
    co_await yaz(std::move(yeni));
}

QCoro::Task<> KafeYerelAyarNotifier::favoriDegistir(qint64 firma, qint64 urun) {
    if (firma < 1 || urun < 1)
        co_return;
    QMap<qint64, QList<qint64>> favoriler = ayar_.posFavori();
    QList<qint64> liste = favoriler.value(firma);
    // Acts as a toggle: with 4, 7, 9 stored, product 7 leaves 4, 9, and a second call gives 4, 9,
    // 7.
    if (const qsizetype yer = liste.indexOf(urun); yer >= 0)
        liste.removeAt(yer);
    else
        liste.append(urun);
    favoriler.insert(firma, liste);
    KafeYerelAyar::Degisiklik d;
    d.posFavori = favoriler;
    KafeYerelAyar yeni = ayar_.copyWith(d);
    co_await yaz(std::move(yeni));
}

QCoro::Task<> KafeYerelAyarNotifier::yaz(KafeYerelAyar yeni) {
    // An equal record writes nothing, unless the last write failed: the file still holds what was
    // there before, and a save tried again must reach it.
    const bool farkli = !(yeni == ayar_);
    if (!farkli && !yazilamadi_)
        co_return;
    // Memory changes before the write is awaited, so a change made while the disk is busy builds
    // on this record and does not lose it.
    ayar_ = yeni;
    // A repeat after a failed write with an equal record goes to the store without a signal, as
    // watchers already have that value.
    if (farkli)
        Q_EMIT degisti(ayar_);
    QCoro::Task<> yazma = depo_.yaz(yeni.toJson());
    // The failure flag goes along with the write, since the check above relies on it at the next
    // call.
    co_await kafeAyarYazimi(this, yazilamadi_, std::move(yazma));
}

KafeYerelAyarNotifier &kafeYerelAyarProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeYerelAyarNotifier>();
}

} // namespace tarvix
