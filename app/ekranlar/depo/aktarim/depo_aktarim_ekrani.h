#pragma once

#include <QWidget>

#include <functional>

namespace tarvix {

class DisaAktarimDenetleyici;
class DpxDurumAlani;
class IceAktarimDenetleyici;
class Kapsayici;

// The export panel: filters and format, the columns by group, the preview, the download.
class DisaAktarPaneli : public QWidget {
    Q_OBJECT
public:
    explicit DisaAktarPaneli(Kapsayici &oturum, QWidget *ust = nullptr);
    ~DisaAktarPaneli() override;
    DisaAktarimDenetleyici &denetleyici() const { return *denetleyici_; }
    DpxDurumAlani *alan() const { return alan_; }

private:
    QWidget *icerik();

    DisaAktarimDenetleyici *denetleyici_;
    DpxDurumAlani *alan_;
};

// The import panel of one route: the job list (job id 0) or one job with its counts, progress,
// start options, actions and rows. Files are given by a click on the upload zone or by a drop.
class IceAktarPaneli : public QWidget {
    Q_OBJECT
public:
    IceAktarPaneli(Kapsayici &oturum, qint64 isId, QWidget *ust = nullptr);
    ~IceAktarPaneli() override;
    IceAktarimDenetleyici &denetleyici() const { return *denetleyici_; }
    DpxDurumAlani *alan() const { return alan_; }
    // Opens the file dialog (tests replace it): the chosen path, empty when cancelled.
    void dosyaSeciciAyarla(std::function<QString(QWidget *)> secici) { secici_ = std::move(secici); }

private:
    QWidget *icerik();
    QWidget *listeGorunumu();
    QWidget *isGorunumu();

    Kapsayici &oturum_;
    IceAktarimDenetleyici *denetleyici_;
    DpxDurumAlani *alan_;
    std::function<QString(QWidget *)> secici_;
};

// "/depo/aktarim", "/depo/xml-guncelle" (export) and "/depo/aktarim/ice?is=" (import) under the
// warehouse header with its two buttons.
class DepoAktarimEkrani : public QWidget {
    Q_OBJECT
public:
    DepoAktarimEkrani(Kapsayici &oturum, bool ice, qint64 isId, QWidget *ust = nullptr);
    bool ice() const { return ice_; }
    qint64 isId() const { return isId_; }
    DisaAktarPaneli *disaPaneli() const { return disa_; }
    IceAktarPaneli *icePaneli() const { return icePanel_; }

private:
    bool ice_;
    qint64 isId_;
    DisaAktarPaneli *disa_ = nullptr;
    IceAktarPaneli *icePanel_ = nullptr;
};

} // namespace tarvix
