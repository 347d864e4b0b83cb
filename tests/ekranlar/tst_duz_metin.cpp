// Every module screen of the program over a server whose texts meant for people all end in HTML
// tags (the stand-in's "etiketli_metin"): a name, a note or a tax id holding "<h1>", "<a href=…>" or
// "<img src=file:///etc/passwd>" is drawn as those characters. No label shows the server's tags as
// markup, and no label of ours shows its own markup as characters (a helper that went plain under
// a label that meant it).
#include "app/core/tema.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/rota_turu.h"
#include "app/ekranlar/secili_rota.h"
#include "demo_sunucu/demo_etiketli_metin.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_duz_metin {

namespace {

// Markup the server's texts carry, as it stands in a label's text when nothing escaped it.
bool sunucuEtiketiVar(const QString &metin) {
    return metin.contains(QLatin1String("<h1>")) || metin.contains(QLatin1String("<img ")) ||
           metin.contains(QLatin1String("<a href="));
}

// Markup only our own code writes.
bool kendiEtiketimizVar(const QString &metin) {
    return metin.contains(QLatin1String("</b>")) || metin.contains(QLatin1String("</span>")) ||
           metin.contains(QLatin1String("<br>")) || metin.contains(QLatin1String("&nbsp;"));
}

bool zenginCizilir(const QLabel *l) {
    return l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

QString ad(const QWidget *w) {
    QStringList yol;
    for (const QObject *o = w; o && yol.size() < 4; o = o->parent())
        yol.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                              : o->objectName());
    return yol.join(u'/');
}

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

} // namespace

class TstDuzMetin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void ipucuDuzGosterilir();
    void ekran_data();
    void ekran();

private:
    // Runs the event loop until no request came for 300 ms (at most ms).
    void yatisinca(int ms);

    std::unique_ptr<DemoOturumu> demo_;
};

void TstDuzMetin::initTestCase() {
    temayiUygula(*qApp);
    demo_ = std::make_unique<DemoOturumu>(DemoOturumu::ogleAyarlari());
    QVERIFY(demo_->kur(1));
    modulListesiniKoy(demo_->auth->kapsayici, moduller());
    // From here on every answer's texts meant for people carry tags.
    demo_->sunucu.anahtarlar().etiketliMetin.deger = 1;
}

void TstDuzMetin::cleanupTestCase() {
    demo_.reset();
}

// The theme shows a widget's tooltip as text: Qt would draw one that looks like markup as markup.
void TstDuzMetin::ipucuDuzGosterilir() {
    QWidget w;
    const QString tam = QStringLiteral("Yıldız Süt") + QString::fromUtf8(demo::kEtiketliEk);
    w.setToolTip(tam);
    w.resize(80, 30);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QHelpEvent olay(QEvent::ToolTip, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &olay);
    QVERIFY(QToolTip::isVisible());
    QTextDocument belge;
    belge.setHtml(QToolTip::text());
    QCOMPARE(belge.toPlainText(), tam);
    QToolTip::hideText();
}

void TstDuzMetin::ekran_data() {
    QTest::addColumn<QString>("rota");
    // The menu's routes that have a screen on the desktop, and the detail screens behind them.
    QStringList rotalar;
    std::function<void(const Json &)> topla = [&](const Json &j) {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key() == "rota" && it->is_string())
                    rotalar << QString::fromStdString(it->get<std::string>());
                topla(*it);
            }
        } else if (j.is_array()) {
            for (const Json &o : j)
                topla(o);
        }
    };
    topla(demo_->sunucu.veri().belge(QStringLiteral("menu")));
    const auto ilkId = [this](const char *belge) {
        const Json &b = demo_->sunucu.veri().belge(QString::fromLatin1(belge));
        return b.is_array() && !b.empty() ? QString::number(b.front().value("id", Json(0)).get<qint64>())
                                          : QString();
    };
    rotalar << QStringLiteral("/faturalar/detay?id=") + ilkId("faturalar")
            << QStringLiteral("/musteriler/detay?id=") + ilkId("cariler")
            << QStringLiteral("/musteriler/duzenle?id=") + ilkId("cariler");
    rotalar.removeDuplicates();
    for (const QString &rota : std::as_const(rotalar))
        if (rotaTuru(*demo_->oturum, rota) == RotaTuru::ekran)
            QTest::newRow(qPrintable(rota)) << rota;
}

void TstDuzMetin::yatisinca(int ms) {
    // Looked at often, so that the wait ends 300 ms after the last request rather than at the end
    // of a 300 ms round that saw it.
    QElapsedTimer sure;
    sure.start();
    QElapsedTimer sessiz;
    sessiz.start();
    qsizetype once = demo_->istekler.size();
    while (sure.elapsed() < ms && sessiz.elapsed() < 300) {
        bekle(20);
        if (demo_->istekler.size() != once) {
            once = demo_->istekler.size();
            sessiz.restart();
        }
    }
}

void TstDuzMetin::ekran() {
    QFETCH(QString, rota);
    demo_->oturum->al<SeciliRota>().git(rota);
    auto pencere = std::make_unique<QWidget>();
    auto *d = new QVBoxLayout(pencere.get());
    d->setContentsMargins(0, 0, 0, 0);
    QWidget *ekran = ekranUret(*demo_->oturum, rota, pencere.get());
    QVERIFY(ekran);
    d->addWidget(ekran);
    pencere->resize(1400, 860);
    pencere->show();
    yatisinca(6000);

    QStringList hatalar;
    int etiketli = 0;
    for (const QLabel *l : pencere->findChildren<QLabel *>()) {
        if (l->text().contains(QLatin1String("<h1>")) || l->text().contains(QLatin1String("&lt;h1&gt;")))
            ++etiketli;
        if (zenginCizilir(l) && sunucuEtiketiVar(l->text()))
            hatalar << QStringLiteral("sunucunun etiketi işlendi: ") + ad(l) + QStringLiteral(": ") +
                           l->text();
        else if (!zenginCizilir(l) && kendiEtiketimizVar(l->text()))
            hatalar << QStringLiteral("etiketimiz düz yazıldı: ") + ad(l) + QStringLiteral(": ") + l->text();
    }
    if (!hatalar.isEmpty())
        QFAIL(qPrintable(hatalar.join(u'\n')));
    // Most screens show some server text; the count says the switch reached them. The invoice
    // detail, where the tags were once drawn, must show them as characters.
    qDebug("%s: %d etiketli yazı", qPrintable(rota), etiketli);
    if (rota.startsWith(QLatin1String("/faturalar/detay")))
        QVERIFY(etiketli > 0);
}

} // namespace tst_duz_metin

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_duz_metin::TstDuzMetin)
#include "tst_duz_metin.moc"
