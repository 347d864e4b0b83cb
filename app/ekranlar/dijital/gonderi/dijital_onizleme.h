#pragma once

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;
template <class T> class DpxMiniSecim;

// What the composer hands the preview on every repaint.
struct DjOnizlemeGirdisi {
    QString platform; // of the first chosen account; empty for none
    QString hesapAdi;
    QString avatarUrl;
    QString tur = QStringLiteral("post");
    QList<DjMedya> medya; // the ready media, in form order
    QString metin;        // as typed
    int aiGorselIndeksi = -1;
    bool saltOkunur = false;
    std::function<void(int)> onKaldir;      // none while read-only
    std::function<void(int)> onYenidenUret; // only when a new AI picture may be made now
    QString yenidenUretEtiketi = QStringLiteral("Yeniden üret");
};

// A caption's runs: hashtags and mentions ("#" or "@" and letters, digits, "_" or ".") marked.
struct DjMetinParcasi {
    QString metin;
    bool baglanti = false;
    bool operator==(const DjMetinParcasi &) const = default;
};
QList<DjMetinParcasi> djParcala(const QString &metin);

// The post as Instagram, Facebook or LinkedIn would show it, approximately: the tab follows the
// account's platform until the user picks one, the media box pages through the media, and the
// AI picture carries its remove and regenerate buttons. It only reads its inputs and reports
// the two actions; pictures come through the tokenless client.
class DijitalPlatformOnizleme : public QWidget {
    Q_OBJECT
public:
    DijitalPlatformOnizleme(Kapsayici *oturum, QWidget *ust = nullptr);

    void guncelle(DjOnizlemeGirdisi girdi);

    static QString sekmeCoz(const QString &platform);
    const QString &sekme() const { return sekme_; }
    bool elleSecildi() const { return elleSecildi_; }
    int medyaIndeksi() const { return medyaIndeksi_; }
    void sekmeSec(const QString &sekme);
    void medyaGoster(int indeks);
    const DjOnizlemeGirdisi &girdi() const { return girdi_; }
    // What the frame shows now (tests and the benchmark).
    QString gorunenAd() const;
    QString dipNot() const;
    bool dikey() const;
    QWidget *cerceve() const { return cerceve_; }
    // The picture of an address once fetched (a null image until then, or when it failed).
    QImage gorsel(const QString &url);

private:
    void kur();
    // What decides the frame's pieces; a change of the caption alone keeps them.
    QString yapi() const;

    Kapsayici *oturum_;
    DjOnizlemeGirdisi girdi_;
    QString sekme_ = QStringLiteral("instagram");
    bool elleSecildi_ = false;
    bool ilk_ = true;
    int medyaIndeksi_ = 0;
    DpxMiniSecim<QString> *sekmeler_;
    QWidget *cerceve_;
    QVBoxLayout *cerceveDizi_;
    QWidget *icerik_ = nullptr;
    class QLabel *dipNot_;
    QHash<QString, QImage> gorseller_;
    QHash<QString, bool> isteniyor_;
    QString yapi_;
    QPointer<QWidget> metinEtiketi_; // a QLabel
    QPointer<QWidget> kutu_;
    QString metinAdi_, metinRengi_;
};

} // namespace tarvix
