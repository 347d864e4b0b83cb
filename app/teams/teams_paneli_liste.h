#pragma once

#include "app/kit/ikon.h"
#include "app/teams/teams_models.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class QListView;
class QStackedLayout;
class QVBoxLayout;

namespace tarvix {
class DpxGirdi;
}

// The panel's left part: the search box, five tabs with unread counts, and the tab's rows or the
// search results. It keeps no state: the panel hands it everything and gets every action back.
namespace tarvix::teams {

enum class Sekme { favoriler, kisiler, gruplar, projeler, toplantilar };

// What the panel hands the list.
struct ListeGirdisi {
    std::optional<TeamsBootstrap> bootstrap;
    std::exception_ptr bootstrapHatasi; // only while none was loaded
    Sekme sekme = Sekme::kisiler;
    std::optional<QString> seciliAnahtar;
    std::optional<TeamsSearchResult> sonuc;
    std::optional<QString> aramaHatasi;
    bool araniyor = false;
    bool aramaModu = false;
    QDateTime simdi;
};

struct ListeEylemleri {
    std::function<void(Sekme)> sekmeSecildi;
    std::function<void(const TeamsContact &)> kisi;
    std::function<void(const TeamsConversation &)> grup;
    std::function<void(qint64)> proje;    // none: project rows are listed, not opened
    std::function<void(qint64)> toplanti; // none: likewise
    std::function<void(const TeamsFavorite &)> favori;
    std::function<void()> projeOlustur;   // none: not offered
    std::function<void()> toplantiPlanla; // none: not offered
    std::function<void()> tekrarDene;     // the bootstrap again
    std::function<void()> aramaTekrar;    // the failed search again
    std::function<void(const QString &)> aramaDegisti;
};

// The tabs' counts: favourites (not the recent ones), contacts, groups, projects, meetings.
qint64 sekmeSayisi(const TeamsBootstrap &b, Sekme sekme);
// The contacts by unread count, then by folded name; the projects likewise.
QList<TeamsContact> siraliKisiler(const QList<TeamsContact> &kisiler);
QList<TeamsProject> siraliProjeler(const QList<TeamsProject> &projeler);
// The upcoming meetings by start, a missing one first; the past ones latest first.
QList<TeamsMeeting> yaklasanToplantilar(const QList<TeamsMeeting> &toplantilar);
QList<TeamsMeeting> gecmisToplantilar(const QList<TeamsMeeting> &toplantilar);
// A meeting link typed by a colleague, as it opens: "https://" in front when it has no "://".
QString toplantiBaglantisi(const QString &baglanti);

// A row of a tab: the leading picture, title, subtitle, badge and the tap.
class Satir : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QWidget *onde = nullptr; // taken over
        QString baslik, alt;
        qint64 rozet = 0;
        bool secili = false, soluk = false;
        QWidget *son = nullptr; // taken over
        std::function<void()> dokun;
    };
    explicit Satir(Ayar ayar, QWidget *ust = nullptr);
    QString baslik() const { return ayar_.baslik; }
    QString alt() const { return ayar_.alt; }
    bool secili() const { return ayar_.secili; }
    bool soluk() const { return ayar_.soluk; }
    void dokun() const {
        if (ayar_.dokun)
            ayar_.dokun();
    }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    Ayar ayar_;
    bool uzerinde_ = false;
};

// A tab button: its label or icon and the count's badge.
class SekmeDugmesi : public QWidget {
    Q_OBJECT
public:
    SekmeDugmesi(QString etiket, qint64 sayi, bool secili, std::function<void()> dokun, Ikon simge = {},
                 QWidget *ust = nullptr);
    qint64 sayi() const { return sayi_; }
    bool secili() const { return secili_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QString etiket_;
    qint64 sayi_;
    bool secili_;
    std::function<void()> dokun_;
    Ikon simge_;
};

// The outlined full-width action at the top of a tab.
QWidget *eylemSatiri(Ikon simge, const QString &etiket, std::function<void()> eylem, QWidget *ust);

class Liste : public QWidget {
    Q_OBJECT
public:
    Liste(ListeEylemleri eylemler, QWidget *ust = nullptr);
    void ayarla(ListeGirdisi girdi);

    DpxGirdi *aramaKutusu() const { return arama_; }
    QList<SekmeDugmesi *> sekmeler() const { return sekmeler_; }
    // The people and group tabs' lazily drawn list; none on the other tabs.
    QListView *tembelListe() const { return tembel_; }
    // The rows of the tab or search now shown (the lazy list's as their titles).
    QStringList basliklar() const;
    QWidget *icerik() const { return icerik_; }

private:
    void icerigiKur();
    QWidget *favoriler(const TeamsBootstrap &b);
    QWidget *projeler(const TeamsBootstrap &b);
    QWidget *toplantilar(const TeamsBootstrap &b);
    QWidget *aramaSonuclari();
    QWidget *satirListesi(const QList<QWidget *> &satirlar);

    ListeEylemleri eylemler_;
    ListeGirdisi girdi_;
    DpxGirdi *arama_ = nullptr;
    QWidget *sekmeSatiri_ = nullptr;
    QList<SekmeDugmesi *> sekmeler_;
    QVBoxLayout *icerikYeri_ = nullptr;
    QWidget *icerik_ = nullptr;
    QString icerikTuru_; // the tab and mode the content was built for
    QListView *tembel_ = nullptr;
};

} // namespace tarvix::teams
