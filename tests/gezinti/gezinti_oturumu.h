#pragma once

// The whole program in the test's process for the walks of this folder: the stand-in in the
// process, the build's app.so started as the runner starts it, signed in through its login screen,
// and what a walk needs of it from outside (the program is not linked into the test: its widgets
// are found by class and object name): where its screen is, whether it still waits for something,
// and a way to open a route as the sidebar's click does.

#include "tests/destek/demo_oturumu.h"
#include "tests/destek/sanitizer_altinda.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QWidget;

namespace tarvix::test {

class UygulamaBaslatici;

// Under the sanitizers the same work takes several times as long.
inline const int kGezintiYavasligi = sanitizerKati(5);
// The longest a screen may take to open, and then to settle; far above what any takes.
inline const int kGezintiAcilmaMs = 15000 * kGezintiYavasligi;
inline const int kGezintiYatismaMs = 30000 * kGezintiYavasligi;

// The program's requests under way, seen from outside it: a network manager makes each reply its
// child, and a new child is announced to the parent at once through the application's event
// filters, so every manager is known from its first request on.
class GezintiAgGozcusu : public QObject {
public:
    GezintiAgGozcusu();
    ~GezintiAgGozcusu() override;

    // Children the managers were given: each request adds one.
    int yeniler() const { return yeniler_; }
    int surenler();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QList<QPointer<QNetworkAccessManager>> agler_;
    int yeniler_ = 0;
};

class GezintiOturumu {
public:
    GezintiOturumu();
    ~GezintiOturumu();

    // The stand-in started; its address is where the program will go.
    bool sunucuyuBaslat();
    // app.so started and its first frame out.
    bool programiBaslat();
    // Signs in through the login screen (password "Demo1234!") and waits for the shell to settle.
    bool girisYap(const QString &eposta);
    // Signs out through the profile menu, answering the leave question of a typed screen.
    bool cikisYap();

    QWidget *kok() const;
    QWidget *pencere() const;
    // The screen the shell shows, or null.
    QWidget *ekran() const;
    // Empty once the program has no request under way and the screen no busy mark on three looks
    // in a row; else, after ms, what it still waits for.
    QString yatisinca(int ms = kGezintiYatismaMs);
    // Opens the route as a click on its sidebar row does; the screen before may ask whether to
    // leave what was typed into it ("onay"). Empty once a new screen shows (or the route was the
    // one shown), else what went wrong.
    QString git(const QString &rota);
    // The first field a user would type into, in reading order, under kok.
    static QWidget *ilkYaziAlani(const QWidget *kok);
    // What of the view under kok shows that it waits for data: the kit's turning mark or a running
    // bar without a range; empty when nothing.
    static QString mesgulIsareti(const QWidget *kok);
    // A shown widget under kok that its layout made shorter than its content needs at its width:
    // one as tall as its hint (no growing policy) whose hint was worked out for another width,
    // so its content is cut or it stands centred in empty room. Empty when none.
    static QString kirpilanIcerik(const QWidget *kok);
    // A shown list under kok whose model holds rows while its viewport does not show the first of
    // them whole (a table left at its empty height under its own count); empty when none.
    static QString satirsizListe(const QWidget *kok);

    DemoOturumu &demo() { return *demo_; }
    GezintiAgGozcusu &ag() { return *ag_; }

private:
    std::unique_ptr<DemoOturumu> demo_;
    std::unique_ptr<GezintiAgGozcusu> ag_;
    std::unique_ptr<UygulamaBaslatici> uygulama_;
    QString sonRota_;
};

} // namespace tarvix::test
