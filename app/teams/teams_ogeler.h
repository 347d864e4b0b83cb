#pragma once

#include "app/kit/dpx_bos.h"
#include "app/kit/ikon.h"

#include <QFont>
#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;

namespace tarvix {
class DpxDugme;
class DpxKoseRozeti;
} // namespace tarvix

// The display elements the team workspace's views share; none of them talks to the server.
namespace tarvix::teams {

// One line of text cut with an ellipsis to the width it gets; the whole text is its tooltip.
class KesikEtiket : public QWidget {
public:
    KesikEtiket(QString metin, QFont yazi, QRgb renk, QWidget *ust = nullptr);
    const QString &metin() const { return metin_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    QRgb renk_;
};

// A member's initial on a circle, or a group icon on a rounded square, in the id's colour; the
// presence dot at the bottom right when a status is given.
class TeamsAvatar : public QWidget {
    Q_OBJECT
public:
    TeamsAvatar(QString ad, qint64 id, bool grup, int boyut, std::optional<QString> durum = std::nullopt,
                QWidget *ust = nullptr);

    QSize sizeHint() const override { return QSize(boyut_, boyut_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString ad_;
    qint64 id_;
    bool grup_;
    int boyut_;
    std::optional<QString> durum_;
};

// A red count pill, "99+" from 100; callers show it only for counts above 0.
class TeamsRozet : public QWidget {
    Q_OBJECT
public:
    explicit TeamsRozet(qint64 sayi, QWidget *ust = nullptr);
    QString metin() const { return metin_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
};

// A participant's answer to a meeting as a coloured pill.
class TeamsDurumCipi : public QWidget {
    Q_OBJECT
public:
    explicit TeamsDurumCipi(const QString &durum, QWidget *ust = nullptr);
    QString metin() const { return metin_; }
    QRgb renk() const { return renk_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    QRgb renk_;
};

// A video camera on a rounded square, grey for a past meeting, indigo otherwise.
class TeamsToplantiIkonu : public QWidget {
    Q_OBJECT
public:
    TeamsToplantiIkonu(int boyut, bool gecmis, QWidget *ust = nullptr);
    QSize sizeHint() const override { return QSize(boyut_, boyut_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    int boyut_;
    bool gecmis_;
};

// A pane with nothing to show: a pale icon over a grey text, centred (the kit's empty state of
// an icon alone).
class TeamsBos : public DpxBos {
    Q_OBJECT
public:
    TeamsBos(Ikon simge, const QString &metin, QWidget *ust = nullptr) : DpxBos(simge, metin, ust) {}
};

// The error pane draws its own block: the kit's state card shows no icon without a frame of its
// own, and a card inside the narrow panel would crowd it.

// A pane whose content could not be loaded: a warning, the text and "Tekrar dene". (TeamsHata is
// the failure record of the workspace's requests; this is how a view shows one.)
class TeamsHataGorunumu : public QWidget {
    Q_OBJECT
public:
    TeamsHataGorunumu(const QString &mesaj, std::function<void()> tekrarDene, QWidget *ust = nullptr);
    QString mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// The header row of a chat, project or meeting view: back, the leading element, the title with
// its subtitle, the actions; a thin line under it.
class TeamsGorunumBasligi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QWidget *onde = nullptr; // taken over
        QString baslik;
        QString altBaslik;
        std::function<void()> geri; // none: no back button
        QList<QWidget *> eylemler;  // taken over
    };
    explicit TeamsGorunumBasligi(Ayar ayar, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *olay) override;
};

// A section's label in small spaced grey capitals, with an optional button at the end.
class TeamsBolumBasligi : public QWidget {
    Q_OBJECT
public:
    explicit TeamsBolumBasligi(const QString &etiket, QWidget *eylem = nullptr, QWidget *ust = nullptr);
};

// A form window's error line: red, wrapped, plain text, named "hata", empty until an error is set.
QLabel *formHataEtiketi(QWidget *form);

// "Vazgeç" ("vazgec") of a window: closes form, unless mesgul (when given) says a send is on its
// way.
DpxDugme *vazgecDugmesi(QWidget *form, std::function<bool()> mesgul = {});

// A form window's foot, added to duzen after a 12 px gap, at the right: "Vazgeç" ("vazgec"), which
// closes the window unless mesgul() holds (a send on its way), and the primary button etiket,
// named ad, that runs eylem.
struct FormAyagi {
    DpxDugme *vazgec;
    DpxDugme *birincil;
};
FormAyagi formAyagiEkle(QBoxLayout *duzen, QWidget *form, const QString &etiket, const QString &ad,
                        std::function<bool()> mesgul, std::function<void()> eylem);

} // namespace tarvix::teams
