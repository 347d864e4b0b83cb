#pragma once

// A downloaded finance document handed to the desktop, or saved where the user chooses. Only a
// file whose extension is on the allow-list and agrees with its content type is opened; anything
// else (a reply named "x.desktop" or "x.sh") is only ever offered for saving. Opened files are
// written to the user's private temporary folder and removed when the user signs out.

#include "app/ekranlar/finans/finans_istemci.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

class Kapsayici;

// The files this sign-in handed to the desktop, and how they are opened (tests set their own
// opener and save question). The files go with the session.
class FinDosyalari {
public:
    static constexpr bool kOturumaAit = true;
    using Acici = std::function<bool(const QString &yol)>;
    // The path chosen for a suggested name, empty when cancelled.
    using YolSor = std::function<QString(QWidget *ust, const QString &onerilenAd, const QString &uzanti)>;

    explicit FinDosyalari(Kapsayici &) {}
    FinDosyalari() = default;
    ~FinDosyalari();

    Acici acici;
    YolSor yolSor;
    const QStringList &yazilanlar() const { return yazilanlar_; }
    // Writes the bytes as "<ms>_<ad>" in the private folder; the path, or empty with the reason.
    QString yaz(const QString &ad, const QByteArray &baytlar, QString *hata);

private:
    QStringList yazilanlar_;
};

FinDosyalari &finDosyalari(Kapsayici &oturum);

// The name a document goes by: its own, else the default with the content type's extension.
QString finDosyaAdi(const FinDosya &dosya, const QString &varsayilanAd);
// Whether it may be handed to the desktop's opener: pdf, png, jpg, webp or csv, matching the type.
bool finAcilabilir(const FinDosya &dosya, const QString &ad);

// Opens the document with the desktop's program, or offers it for saving when it may not be opened.
QCoro::Task<> finDosyaAc(QWidget *baglam, Kapsayici &oturum, FinDosya dosya, QString varsayilanAd);
// Asks where and saves it there.
QCoro::Task<> finDosyaKaydet(QWidget *baglam, Kapsayici &oturum, FinDosya dosya, QString varsayilanAd);
// A list's export: waits for the download, then asks where to save "<onek><today>.csv", or says
// why it could not be made. Nothing when the screen went meanwhile.
QCoro::Task<> finListeyiDisaAktar(QWidget *ekran, Kapsayici &oturum, QCoro::Task<FinDosya> indirme,
                                  QString onek);

} // namespace tarvix
