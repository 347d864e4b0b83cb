#pragma once

// The save step every window body of the module shares (SzPencereGovdesi: busy, the opener's
// save, closed with its value, or open with the failure over the input) and the editor window a
// body is opened in (szPencereAc), which asks before typed input is dropped and does not close
// while a save runs.

#include "app/kit/dpx_form_penceresi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxFormDurumu;
class DpxFormPenceresi;
struct SzSorular;

class SzPencereGovdesi : public QWidget {
    Q_OBJECT
public:
    explicit SzPencereGovdesi(SzSorular &sorular, QWidget *ust = nullptr);

    // A save runs: the editor's state is busy.
    bool mesgul() const;
    // The editor's state: its window's, else (a body not put in a window) the body's own.
    DpxFormDurumu &durum() const;
    SzSorular &sorular() const { return sorular_; }
    // The value the window closed with, once it did.
    const std::optional<QVariant> &sonuc() const { return sonuc_; }
    void pencereAyarla(DpxFormPenceresi *pencere) { pencere_ = pencere; }
    virtual QCoro::Task<> kaydet() = 0;
    // The input differs from what the window opened with.
    virtual bool kirli() const = 0;

Q_SIGNALS:
    void bitti(const QVariant &sonuc);

protected:
    // Runs the save on the editors' one save (the editor's state busy meanwhile); closes with its
    // value, or stays open with the failure shown under hataBasligi.
    QCoro::Task<> gonder(std::function<QCoro::Task<QVariant>()> eylem,
                         QString hataBasligi = QStringLiteral("Kaydedilemedi"));
    // The save of a body whose answer is the text to show: gonder, the window closing with it.
    QCoro::Task<> govdeGonder(std::function<QCoro::Task<QString>(Json)> kaydet, Json govde,
                              QString hataBasligi = QStringLiteral("Kaydedilemedi"));
    QCoro::Task<> uyar(QString baslik, QString detay = {});
    void mesgulAyarla(bool mesgul);
    void bitir(const QVariant &sonuc);
    // The field takes the focus after this turn, once the window that is being shown has set its
    // own; nothing when the field has gone meanwhile.
    static void sonraOdakla(QWidget *alan);
    // An open outcome was shown by the last save.
    bool belirsizGoruldu() const { return belirsizGoruldu_; }
    // The editor window the body was put in, once it was.
    DpxFormPenceresi *pencere() const { return pencere_; }

    SzSorular &sorular_;

private:
    QPointer<DpxFormPenceresi> pencere_;
    DpxFormDurumu *kendiDurumu_;
    bool belirsizGoruldu_ = false;
    std::optional<QVariant> sonuc_;
};

// Opens the body in an editor window titled baslik: the value it closed with, none when it was
// closed without saving.
QCoro::Task<std::optional<QVariant>> szPencereAc(QWidget *baglam, SzPencereGovdesi *govde, QString baslik,
                                                 qreal enFazlaGenislik,
                                                 QString birincil = QStringLiteral("Kaydet"));

} // namespace tarvix
