#include "app/baslangic/kapsayici_omru.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QtTest>

using namespace tarvix;

namespace tst_kapsayici_omru {

namespace {

QStringList sira;

struct Hizmet {
    ~Hizmet() { sira << QStringLiteral("hizmet"); }
    int deger = 7;
};

// A screen that still asks the container for something while it goes, as the shell does.
class Ekran : public QWidget {
public:
    Ekran(Kapsayici &kapsayici, const QString &ad, QWidget *ust)
        : QWidget(ust), kapsayici_(kapsayici), ad_(ad) {}
    ~Ekran() override { sira << ad_ + QLatin1Char('=') + QString::number(kapsayici_.al<Hizmet>().deger); }

private:
    Kapsayici &kapsayici_;
    QString ad_;
};

// Deletes its sibling as it goes.
class KardesSilen : public QWidget {
public:
    KardesSilen(QWidget *kardes, QWidget *ust) : QWidget(ust), kardes_(kardes) {}
    ~KardesSilen() override { delete kardes_.data(); }

private:
    QPointer<QWidget> kardes_;
};

} // namespace

class TstKapsayiciOmru : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ekranlarKapsayicidanOnceGider() {
        sira.clear();
        auto *gorunum = new QWidget;
        auto *kapsayici = new Kapsayici;
        QPointer<Kapsayici> izlenen(kapsayici);
        kapsayici->al<Hizmet>();
        kapsayiciyiGorunumeBagla(gorunum, kapsayici);
        auto *katman = new QWidget(gorunum);
        new Ekran(*kapsayici, QStringLiteral("kabuk"), new QWidget(katman));
        auto *sonraki = new Ekran(*kapsayici, QStringLiteral("ikinci"), gorunum);
        new Ekran(*kapsayici, QStringLiteral("ucuncu"), gorunum);
        // First in line, it takes "ikinci" along before that one's turn comes.
        (new KardesSilen(sonraki, gorunum))->lower();

        delete gorunum;
        QVERIFY(!izlenen);
        QCOMPARE(sira, (QStringList{"ikinci=7", "kabuk=7", "ucuncu=7", "hizmet"}));
    }
};

} // namespace tst_kapsayici_omru

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kapsayici_omru::TstKapsayiciOmru)
#include "tst_kapsayici_omru.moc"
