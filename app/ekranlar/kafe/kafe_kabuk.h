#pragma once

#include "app/ekranlar/kafe/kafe_baslik.h"
#include "app/ekranlar/kafe/kafe_kabuk_kapsami.h"
#include "app/ekranlar/kafe/kafe_sekme.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"

#include <QList>
#include <QMargins>
#include <QPointer>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// The frame every cafe screen builds around its body: the header (normal, or the thin one-row
// strip), the tabs the user's cafe rights offer (the screen's own always), the bands under the
// header, and the body. Its measure follows its width and is handed down through the scope it is.
// Choosing a tab moves the shell's route; on the cash tab it remembers the waiter or cashier mode
// for the other cafe screens (KafeKasaKipi), after the frame and only while shown.
class KafeKabuk : public KafeKabukKapsami {
    Q_OBJECT
public:
    struct Ayar {
        KafeSekme sekme = KafeSekme::kasa;
        QWidget *govde = nullptr; // taken over
        QString altBaslik{};
        QList<KafeKpi> kpiler{};
        QList<KafeEylemUretici> eylemler{};
        bool inceSerit = false;
        bool sekmeleriGizle = false; // the thin strip leaves the tabs out
        bool garson = false;         // on the cash tab: the screen runs in waiter mode
        bool cerceveliGovde = false; // the normal form's body on a white card
        QMargins dolgu{16, 16, 16, 16};
        QRgb zemin = KfPalet::zemin;
        QList<QWidget *> bantlar{}; // taken over; between the header and the body
    };

    KafeKabuk(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);

    KafeSekme sekme() const { return ayar_.sekme; }
    // The waiter mode the tabs and the title are built in now.
    bool garsonKipi() const;
    // The tabs offered now, in order.
    QList<KafeSekme> sekmeler() const;
    QWidget *baslik() const { return baslik_; }
    QWidget *govde() const { return ayar_.govde; }

    void altBaslikAyarla(const QString &altBaslik);
    // The same labels in the same order change in place (a clock's figure every second); any
    // other list builds the header again.
    void kpilerAyarla(QList<KafeKpi> kpiler);
    void eylemlerAyarla(QList<KafeEylemUretici> eylemler);
    // The thin strip with or without its tabs (the kitchen display in full screen leaves them out).
    void sekmeleriGizleAyarla(bool gizle);
    // A different tab or waiter flag remembers the mode again, as at the start.
    void sekmeAyarla(KafeSekme sekme, bool garson);

    // The tab's route through the shell: the cash tab "/zelpa-kafem/garson" in waiter mode,
    // "/zelpa-kafem" otherwise; every other tab its own.
    static QString sekmeRotasi(KafeSekme sekme, bool garsonKipi);
    // The waiter mode on a tab: the shell's flag on the cash tab; elsewhere the remembered mode,
    // else false for a cashier and the waiter right otherwise.
    static bool garsonKipiHesapla(KafeSekme sekme, bool garson, std::optional<bool> hatirlanan,
                                  const KafeYetki &yetki);

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void basligiKur();
    void kipiAnimsa();

    Kapsayici &oturum_;
    Ayar ayar_;
    QVBoxLayout *dizi_;
    QPointer<QWidget> baslik_;
    QList<QPointer<kafe::KpiHap>> kpiHaplari_;
    bool ilkGosterim_ = true;
};

} // namespace tarvix
