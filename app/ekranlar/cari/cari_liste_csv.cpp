/*
 * Turns the selected account rows into CSV text and writes it to a path the user picks. The pure
 * helpers build the headings, cells, file name and suffix; the coroutine joins them with the two
 * replaceable questions, a file write and a notice. The controller's saving mark is set before the
 * first question and cleared once the try block is over, so both cancel and failure fall through
 * to that point.
 */
#include "app/ekranlar/cari/cari_liste_csv.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_liste_denetleyici.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace tarvix {

namespace {

QCoro::Task<QString> diyalogdanYol(QWidget *ust, QString onerilenAd) {
    co_return dpxCsvYoluSor(ust, onerilenAd);
}

QCoro::Task<bool> onaydanCevap(QWidget *ust, QString yol) {
    DpxOnayAyari ayar;
    ayar.metin = QFileInfo(yol).fileName() + QStringLiteral(" zaten var. Yerine bu liste yazılsın mı?");
    ayar.tehlike = true;
    const bool evet =
        co_await dpxOnay(ust, QStringLiteral("Dosya zaten var"), QStringLiteral("Üzerine yaz"), ayar);
    co_return evet;
}

} // namespace

CariKayitSorulari cariVarsayilanKayitSorulari() {
    return {diyalogdanYol, onaydanCevap};
}

CariKayitSorulari &cariKayitSorulari() {
    static CariKayitSorulari sorular = cariVarsayilanKayitSorulari();
    return sorular;
}

QStringList cariListeCsvBasliklari() {
    return {QStringLiteral("Cari Adı"), QStringLiteral("Cari Kodu"), QStringLiteral("Tipi"),
            QStringLiteral("Vergi No"), QStringLiteral("Telefon"),   QStringLiteral("E-posta"),
            QStringLiteral("Bakiye"),   QStringLiteral("Durum")};
}

QStringList cariListeCsvSatiri(const CariSatiri &s) {
    return {s.ad(),
            s.cariKodu,
            cariTipEtiketi(s.cariTipi),
            s.vergiNo,
            s.telefon,
            s.eposta,
            crSayi(s.bakiye, 2),
            s.aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif")};
}

QString cariListeCsvMetni(const QList<CariSatiri> &satirlar) {
    QList<QStringList> hucreler;
    hucreler.reserve(satirlar.size());
    for (const CariSatiri &s : satirlar)
        hucreler << cariListeCsvSatiri(s);
    // 6 is the zero-based place of "Bakiye" in the headings and in each row; moving a column means
    // changing both lists and this index.
    return crCsvMetni(cariListeCsvBasliklari(), hucreler, {6});
}

QString cariListeCsvAdi(const QDate &gun) {
    return QStringLiteral("cari-listesi-") + crGun(gun) + QStringLiteral(".csv");
}

// "liste" gives "liste.csv", while "liste.CSV" comes back unchanged.
QString csvUzantili(const QString &yol) {
    return yol.toLower().endsWith(QStringLiteral(".csv")) ? yol : yol + QStringLiteral(".csv");
}

CariListeCsv::CariListeCsv(CariListeDenetleyici &denetleyici, QWidget *ekran)
    : QObject(ekran), denetleyici_(denetleyici), ekran_(ekran) {}

QCoro::Task<> CariListeCsv::disaAktar(QList<CariSatiri> satirlar) {
    QList<CariSatiri> secili;
    // Selected ids that are not among the given rows are left out; the rows keep their given
    // order.
    for (const CariSatiri &s : satirlar)
        if (denetleyici_.secim().contains(s.id))
            secili << s;
    if (secili.isEmpty() || denetleyici_.kaydediliyor())
        co_return;
    // The screen owns this object and may be destroyed while a question is open, so members may be
    // touched after a wait only once this pointer is checked.
    QPointer<CariListeCsv> bu(this);
    // Held from the dialog on, so a second click while it is open starts nothing.
    denetleyici_.kaydediliyorAyarla(true);
    // C++ forbids co_await inside a catch handler, so the error text is carried out and shown
    // after it.
    QString hata;
    try {
        const CariKayitSorulari sorular = cariKayitSorulari();
        const QString onerilen = cariListeCsvAdi(QDate::currentDate());
        QString yol = co_await sorular.yolSor(ekran_, onerilen);
        if (!bu || !ekran_) {
            co_return;
        }
        bool devam = !yol.isEmpty();
        if (devam && yol != csvUzantili(yol)) {
            yol = csvUzantili(yol);
            // The dialog was answered for the name without the suffix, so an existing file under
            // the completed name needs its own question.
            if (QFileInfo::exists(yol)) {
                devam = co_await sorular.uzerineYazilsinMi(ekran_, yol);
                if (!bu || !ekran_)
                    co_return;
            }
        }
        if (devam) {
            QSaveFile dosya(yol);
            const QByteArray bayt = cariListeCsvMetni(secili).toUtf8();
            // QSaveFile replaces the target only on commit, so a failed write leaves an existing
            // file as it was.
            if (!dosya.open(QIODevice::WriteOnly) || dosya.write(bayt) != bayt.size() || !dosya.commit())
                throw std::runtime_error(dosya.errorString().toStdString());
            dpxBildirim(ekran_, QString::number(secili.size()) + QStringLiteral(" cari CSV'ye kaydedildi"),
                        {.alt = yol});
            Q_EMIT kaydedildi(yol, int(secili.size()));
        }
    } catch (const std::exception &e) {
        hata = QString::fromStdString(e.what());
        // An empty text would count as success in the check below.
        if (hata.isEmpty())
            hata = QStringLiteral("Dosya yazılamadı.");
    }
    if (!bu)
        co_return;
    denetleyici_.kaydediliyorAyarla(false);
    if (!hata.isEmpty() && ekran_) {
        QPointer<QWidget> ekran = ekran_;
        co_await dpxHata(ekran, QStringLiteral("CSV kaydedilemedi"), hata);
    }
}

} // namespace tarvix
