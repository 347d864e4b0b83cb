#pragma once

#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_bildirim.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class BildirimMerkezi;
class Kapsayici;
class TakvimYenile;

// What the reminder inbox holds now; replaced whole on every change.
struct HatirlatmaKutusuDurumu {
    qint64 okunmamis = 0;
    QList<TkBildirim> okunmamislar;
    QList<TkBildirim> okunanlar; // read recently, the bell shows the last 7 days
    bool yuklendi = false;       // the lists came at least once
    bool yukleniyor = false;
    QString hata;       // the last failed reload; empty after a good one
    int yeniSayaci = 0; // polls that brought new reminders; the bell shakes at each change

    bool operator==(const HatirlatmaKutusuDurumu &) const = default;
};

// The signed-in user's reminders: how many are unread, the unread and the recently read ones, and
// the actions on them. Every action updates the lists at once and then reloads them; a result
// that comes back after the user changed (or the inbox went) is dropped.
class HatirlatmaKutusu : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static constexpr int kGuvenilirListeSiniri = 20; // the server lists at most this many unread

    // Follows the signed-in user of the container's session.
    explicit HatirlatmaKutusu(Kapsayici &kapsayici);
    // Without a session of its own: the owner calls kullaniciDegisti. The centre and the refresh
    // counter may be missing.
    HatirlatmaKutusu(TakvimIstemci &istemci, BildirimMerkezi *merkez, TakvimYenile *yenile,
                     QObject *ust = nullptr);

    const HatirlatmaKutusuDurumu &durum() const { return durum_; }

    // Never fails outward; calls during a reload fold into one more pass.
    QCoro::Task<> tazele();
    // Negative counts are ignored.
    void okunmamisAyarla(qint64 adet);
    // A poll brought new reminders: shake the bell and reload.
    void yeniGeldi();
    // The number the server marked read. Failures reach the caller.
    QCoro::Task<qint64> tumunuOku();
    QCoro::Task<TkKayit> okundu(qint64 id);
    QCoro::Task<TkKayit> ertele(qint64 id, qint64 dakika);
    QCoro::Task<TkKayit> tamamla(qint64 id);

    // Another user (or nobody) is signed in now: start again from the empty state.
    void kullaniciDegisti(std::optional<qint64> kullaniciId);

Q_SIGNALS:
    void degisti(const tarvix::HatirlatmaKutusuDurumu &durum);

private:
    enum class Eylem { okundu, ertele, tamamla };

    QCoro::Task<TkKayit> eylem(Eylem tur, qint64 id, qint64 dakika);
    // One write of the box: istek over the calendar client; stored, tamam (while the box still
    // stands for the same session); either way the box reads again. A failure is thrown on.
    QCoro::Task<TkKayit> yaz(std::function<QCoro::Task<TkKayit>(TakvimIstemci &)> istek,
                             std::function<void()> tamam);
    void yerelKapat(qint64 id);
    void durumKoy(HatirlatmaKutusuDurumu yeni);
    bool gecerli(quint64 nesil) const { return nesil == nesil_; }

    TakvimIstemci &istemci_;
    QPointer<BildirimMerkezi> merkez_;
    QPointer<TakvimYenile> yenile_;
    HatirlatmaKutusuDurumu durum_;
    std::optional<qint64> kullanici_;
    bool yukluyor_ = false;
    bool tekrar_ = false;
    quint64 nesil_ = 0;
};

HatirlatmaKutusu &hatirlatmaKutusuProvider(Kapsayici &kapsayici);

} // namespace tarvix
