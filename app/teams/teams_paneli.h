#pragma once

#include "app/teams/teams_models.h"
#include "app/teams/teams_paneli_liste.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_saat.h"
#include "app/teams/teams_sohbet_veri.h"

#include <QHash>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <variant>

class QLabel;

namespace tarvix {
class DpxDugme;
class DpxFormPenceresi;
class DpxGirdi;
class Kapsayici;
} // namespace tarvix

namespace tarvix::teams {

class TeamsProjeGorunumu;
class TeamsSohbet;
class TeamsToplantiGorunumu;

// An open item of the panel: a conversation, a project, a meeting, keyed "s", "p" or "m" and
// the id.
struct SohbetG {
    TeamsHedef hedef;
};
struct ProjeG {
    qint64 id = 0;
};
struct ToplantiG {
    qint64 id = 0;
};
using Gorunum = std::variant<SohbetG, ProjeG, ToplantiG>;
QString anahtar(const Gorunum &g);

// The chat target of a colleague and of a group.
TeamsHedef kisiHedefi(const TeamsContact &kisi, qint64 sohbetId);
TeamsHedef grupHedefi(const TeamsConversation &grup);
// Whether the workspace counts unread messages in the target's conversation (its colleague, group
// or meeting, or a favourite or recent entry of it); true when it cannot tell (a project's
// section).
bool okunmamisSayiyor(const TeamsBootstrap &b, const TeamsHedef &hedef);

// The presence statuses in menu order: value, label, dot colour; another value shows under its
// own text with the grey dot.
struct DurumSecenegi {
    QString deger, etiket;
    QRgb renk;
};
const QList<DurumSecenegi> &durumSecenekleri();
QString durumEtiketi(const QString &durum);

// The header's square icon buttons.
class BaslikDugmesi : public QToolButton {
    Q_OBJECT
public:
    BaslikDugmesi(Ikon simge, QString ipucu, std::function<void()> eylem, QWidget *ust = nullptr);
    void simgeAyarla(Ikon simge);
};

// The panel's header: the badge, "Zelpa Teams", the status button with its menu, and the new
// group, widen and close buttons.
class Baslik : public QWidget {
    Q_OBJECT
public:
    explicit Baslik(QWidget *ust = nullptr);
    QToolButton *durumDugmesi() const { return durum_; }
    BaslikDugmesi *yeniGrup() const { return yeniGrup_; }
    BaslikDugmesi *genislet() const { return genislet_; }
    BaslikDugmesi *kapat() const { return kapat_; }

private:
    friend class TeamsPaneli;
    QToolButton *durum_ = nullptr;
    BaslikDugmesi *yeniGrup_ = nullptr;
    BaslikDugmesi *genislet_ = nullptr;
    BaslikDugmesi *kapat_ = nullptr;
};

// The team workspace in the shell's right-hand region: the header, the list (search, tabs) and
// one open item at a time (a conversation, a project, a meeting, one on top of another), beside
// the list when wide. It reads the bootstrap while shown and
// every 20 s, searches 350 ms after the last key (two characters at least; the newest text
// wins), opens direct conversations and new groups exactly once.
class TeamsPaneli : public QWidget {
    Q_OBJECT
public:
    TeamsPaneli(Kapsayici &kapsayici, std::function<void()> kapat, TeamsSaat saat = varsayilanTeamsSaati(),
                QWidget *ust = nullptr);
    ~TeamsPaneli() override;

    // Opens an item (on top of the shown one with yigina) or goes back; a meeting with unsaved
    // notes asks first.
    void ac(Gorunum gorunum, bool yigina = false);
    void geri();
    // Runs devam once the panel may go: a meeting with unsaved notes asks first, and devam is
    // not run when the user stays.
    void kapanmadanSor(std::function<void()> devam);
    QCoro::Task<> projeOlustur();
    QCoro::Task<> toplantiPlanla();
    QCoro::Task<> kisiAc(TeamsContact kisi);
    void grupAc(const TeamsConversation &grup);
    void favoriAc(const TeamsFavorite &giris);
    void icSohbet(const TeamsHedef &hedef);
    QCoro::Task<> grupOlustur();
    QCoro::Task<> durumSec(QString durum);
    void aramaDegisti(const QString &metin);
    void sekmeSec(Sekme sekme);

    Sekme sekme() const { return sekme_; }
    const QList<Gorunum> &yigin() const { return yigin_; }
    const std::optional<TeamsSearchResult> &aramaSonucu() const { return sonuc_; }
    bool araniyor() const { return araniyor_; }
    // The unsaved-notes question is open.
    bool soruyor() const { return soruyor_; }
    const std::optional<QString> &aramaHatasi() const { return aramaHatasi_; }
    Liste *liste() const { return liste_; }
    Baslik *baslik() const { return baslik_; }
    // The open conversation, when the shown item is one.
    TeamsSohbet *sohbet() const;
    TeamsProjeGorunumu *proje() const;
    TeamsToplantiGorunumu *toplanti() const;
    QWidget *gosterilen() const { return gosterilen_; }
    QString gosterilenDurum() const;

Q_SIGNALS:
    void degisti();

private:
    void ciz();
    // After a project or meeting was made (or the form closed): the workspace read again and
    // the new one, if any, opened on its tab.
    void olusturulaniAc(Sekme sekme, std::optional<Gorunum> yeni);
    void listeyiCiz();
    void basligiCiz();
    void gosterileniKur();
    QCoro::Task<> ara(QString q);
    std::optional<TeamsBootstrap> bootstrap() const;
    // Runs sonra once the shown item may go.
    QCoro::Task<> ayrilVe(std::function<void()> sonra);
    // The item of that key leaves the stack when it is the top one (archived, left, cancelled).
    void birak(const QString &anahtar);
    // The open conversation was read on the server: the workspace is read again when it counted
    // unread messages there, so that the counts drop.
    void sohbetOkundu(const TeamsHedef &hedef);

    Kapsayici &kapsayici_;
    std::function<void()> kapat_;
    TeamsSaat saat_;
    TeamsBootstrapSaglayici::Izleme izleme_;
    Sekme sekme_ = Sekme::kisiler;
    QList<Gorunum> yigin_;
    QString aramaMetni_;
    std::function<void()> aramaDurdur_;
    std::function<void()> yenilemeDurdur_;
    std::optional<TeamsSearchResult> sonuc_;
    std::optional<QString> aramaHatasi_;
    bool araniyor_ = false;
    bool kisiAciliyor_ = false;
    bool soruyor_ = false;

    Baslik *baslik_ = nullptr;
    Liste *liste_ = nullptr;
    QWidget *ayirici_ = nullptr;
    QWidget *sag_ = nullptr;
    QPointer<QWidget> gosterilen_;
    QString gosterilenAnahtar_;
    QWidget *bos_ = nullptr;
};

// "Yeni grup", the body of an editor window: a name, the colleagues to tick and the window's
// "Oluştur", which creates the group exactly once (an open outcome keeps the input and sends the
// same again under the same id).
class GrupOlusturDialog : public QWidget {
    Q_OBJECT
public:
    GrupOlusturDialog(Kapsayici &kapsayici, QList<TeamsContact> kisiler, QWidget *ust = nullptr);
    QCoro::Task<> kaydet();
    DpxGirdi *ad() const { return ad_; }
    const QList<qint64> &secili() const { return secili_; }
    void sec(qint64 id, bool secildi);
    QString hata() const { return hata_; }
    // A name typed or a member picked: what a close would drop.
    bool kirli() const;
    // The window it stands in, which shows the create running and ends with the group.
    void pencereAyarla(DpxFormPenceresi *pencere);

private:
    void ciz();

    Kapsayici &kapsayici_;
    QList<qint64> secili_;
    QString hata_;
    bool kaydediliyor_ = false;
    DpxGirdi *ad_ = nullptr;
    QLabel *sayac_ = nullptr;
    QLabel *hataEtiketi_ = nullptr;
    QPointer<DpxFormPenceresi> pencere_;
    QObject *akis_ = nullptr;
};

} // namespace tarvix::teams
