#pragma once

#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_bildirim.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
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
// that comes back after the user changed (or the inbox went) is dropped. The read is the paged
// list's whole-list mode over the user; the record above shows it.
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
    ~HatirlatmaKutusu() override;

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
    using Okuma = SayfaliListe<std::optional<qint64>, TkYakinGecmis, SayfaliListeModu::tumu>;

    void yerelKapat(qint64 id);
    void durumKoy(HatirlatmaKutusuDurumu yeni);
    // The list's load changed: its flag, and a finished read's answer or failure, into the record.
    void okumaDegisti();
    bool gecerli(quint64 oturum) const { return oturum == oturumNesli_; }

    TakvimIstemci &istemci_;
    QPointer<BildirimMerkezi> merkez_;
    QPointer<TakvimYenile> yenile_;
    HatirlatmaKutusuDurumu durum_;
    std::optional<qint64> kullanici_;
    std::unique_ptr<Okuma> okuma_;
    // The read whose end the record shows already.
    int islenenOkuma_ = 0;
    // A reload was asked while the read ran: one more follows it.
    bool tekrar_ = false;
    // Steps with every change of user: a write's end for the user before lands nowhere.
    quint64 oturumNesli_ = 0;
};

HatirlatmaKutusu &hatirlatmaKutusuProvider(Kapsayici &kapsayici);

} // namespace tarvix
