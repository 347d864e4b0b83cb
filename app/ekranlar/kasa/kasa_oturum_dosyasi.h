#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace tarvix {

class KasaSatisSaati;
class KasaSatisZamanlayici;
class KasaYerel;
struct KasaOturumVerisi;

// The cashier's session file for one sale screen: read once at the start, then saved 400 ms after
// the last change, at once where a change must not be lost, and at the end when a save is still
// due. Nothing is saved before the file has been read and applied, so an empty start never
// overwrites what an earlier run left. What is saved comes from the screen's controller.
class KasaOturumDosyasi : public QObject {
    Q_OBJECT
public:
    static constexpr int kKaydetMs = 400;

    KasaOturumDosyasi(KasaYerel &yerel, qint64 firma, qint64 kullanici, KasaSatisSaati &saat,
                      std::function<KasaOturumVerisi()> veri, QObject *ust = nullptr);
    ~KasaOturumDosyasi() override;

    // Reads the file; a missing one reads as empty, an unreadable one as locked.
    QCoro::Task<KasaOturumVerisi> oku();
    // What was read is in place: saves may follow.
    void okundu() { okundu_ = true; }
    bool yuklendi() const { return okundu_; }
    // A change: one save 400 ms after the last of a burst.
    void planla();
    // Saves now (a due save is folded in); true when the file is on disk.
    QCoro::Task<bool> kaydet();
    // Drops a due save.
    void iptal();
    // The screen ends: a due save is written at once, without waiting for it.
    void bitir();

Q_SIGNALS:
    // The file was written (or its write failed).
    void yazildi();

private:
    KasaYerel &yerel_;
    qint64 firma_;
    qint64 kullanici_;
    std::unique_ptr<KasaSatisZamanlayici> zamanlayici_;
    std::function<KasaOturumVerisi()> veri_;
    bool okundu_ = false;
    bool bitti_ = false;
};

} // namespace tarvix
