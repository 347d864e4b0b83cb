#pragma once

#include "app/ekranlar/ayarlar/ekran/kullanici_suzgeci.h"
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxHucre;
class DpxKpi;
class DpxListeEkrani;
class DpxListeKarti;
class DpxSeciciTaban;
class Kapsayici;

// Asks a confirmation; the kit's dialog in the program, the test's answer in tests.
using KullaniciOnayi =
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString dugme, DpxOnayAyari ayar)>;

// The tabs the users, groups and devices pages share, their no-permission text, and whether the
// signed-in user may manage users (the owner, or a holder of "settings.manage_users").
QList<DpxSekme> kullaniciSekmeleri();
QString kullaniciYonetimiYetkisiz();
bool kullaniciYonetebilir(Kapsayici &oturum);

// The head those pages put over their list frame: the module header on their tab (anahtar) with
// "Yenile" (named "<anahtar>-yenile", running tazele, also on the frame's pull) and the page's
// own buttons while the user may manage users; without that right the no-permission card stands
// over the frame instead. The "Yenile" button; none without the right.
struct KullaniciSayfasi {
    Ikon simge;
    QString baslik;
    QString altBaslik;
    QString anahtar;
};
DpxDugme *kullaniciSayfasiKur(DpxListeEkrani *liste, Kapsayici &oturum, bool yetkili,
                              const KullaniciSayfasi &sayfa, QList<QWidget *> eylemler,
                              const std::function<void()> &tazele);

// "/ayarlar/kullanicilar": the company's users with four figures, the filter bar (search over
// name, user id and e-mail with Turkish letters folded, group, department, status) and the table.
// Without the right to manage users only the no-permission card shows and nothing is fetched.
// "Yeni Kullanıcı" and a row's edit open the user form; a row's password button opens the password
// window (for the owner's row only the owner themselves, whose edit opens it too). Deactivating and removing
// ask first; the row is busy while its request runs, and the list is read again after a success. The last
// list stays on show through reloads and failed reloads. The users come in one read of the whole list
// on the list base (its newest read wins, its search pause); the filters work over those rows.
class KullanicilarEkrani : public QWidget {
    Q_OBJECT
public:
    KullanicilarEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~KullanicilarEkrani() override;

    const KullanicilarEkraniState &durum() const { return durum_; }
    bool yetkili() const { return yetkili_; }
    DpxListeKarti *kart() const { return kart_; }
    QList<DpxKpi *> figurler() const { return figurler_; }

    void aramaAyarla(const QString &metin);
    void grupSuzgeci(qint64 grup);
    void departmanSuzgeci(qint64 departman);
    void durumSuzgeci(const QString &durum);
    void temizle();
    void tazele();

    // The password window for that user's row; the owner's own asks for the current one.
    QCoro::Task<> sifre(qint64 id);
    // The user form: a new user, or one user's record (the lookups and the detail read first).
    QCoro::Task<> yeni();
    QCoro::Task<> duzenle(qint64 id);
    bool hazirlaniyor() const { return hazirlaniyor_; }
    QCoro::Task<> pasiflestir(qint64 id);
    QCoro::Task<> kaldir(qint64 id);
    void onayAyarla(KullaniciOnayi onay) { onay_ = std::move(onay); }

private:
    struct Eylem;
    class Okuma;
    QCoro::Task<> eylemYap(qint64 id, const Eylem &eylem);
    QCoro::Task<> formAc(std::optional<qint64> id);
    void okumaDegisti();
    void ciz();
    void secenekleriKur();
    void figurleriCiz();
    QList<DpxHucre> satirYap(const AyKullanici &k);
    const AyKullanici *bul(qint64 id) const;

    Kapsayici &oturum_;
    bool yetkili_ = false;
    qint64 benimId_ = 0;
    KullanicilarEkraniState durum_;
    std::unique_ptr<Okuma> okuma_;
    AySeceneklerSaglayici::Izleme secenekIzleme_;
    DpxListeEkrani *liste_ = nullptr;
    DpxListeKarti *kart_ = nullptr;
    QWidget *figurSirasi_ = nullptr;
    QList<DpxKpi *> figurler_;
    DpxGirdi *ara_ = nullptr;
    DpxSeciciTaban *grupSecici_ = nullptr;
    DpxSeciciTaban *departmanSecici_ = nullptr;
    DpxSeciciTaban *durumSecici_ = nullptr;
    DpxDugme *temizle_ = nullptr;
    DpxDugme *yenile_ = nullptr;
    DpxDugme *yeniDugme_ = nullptr;
    bool hazirlaniyor_ = false;
    KullaniciOnayi onay_;
};

} // namespace tarvix
