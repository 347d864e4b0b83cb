#pragma once

// The quote editor at "/teklif/duzenle?id=" (and "/teklif/goster?id="): one controller for the
// quote, the command strip on top, the working column, the live PDF preview beside it from 1180 px
// (floating over its right side below that) and the totals bar under them. Every change is saved
// at once; there is no save button. The screen runs the flows that leave the quote or replace it:
// leaving after the queued writes have run (asking when something did not reach the server, for
// every way out, the sidebar and the palette included), a new revision, a status change and a
// template.

#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_editor_sorulari.h"
#include "app/ekranlar/teklif/tkl_belge.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace tarvix {

class Kapsayici;
class TeklifPdfPaneli;
class TklKomutaSeridi;
class TklSolIcerik;
class TklDurumYigini;
class TklToplamCubugu;
struct TeklifDurumSecenegi;
struct TeklifSecenek;

// Where the preview goes for a width and the user's own choice (none: the width decides).
struct TklEditorYerlesimi {
    static constexpr int kGenisEsik = 1180;
    bool genis = false;
    bool onizleme = false;
    int yuzenGenislik = 0; // the floating preview's width on a narrow screen

    static TklEditorYerlesimi hesapla(int genislik, std::optional<bool> pdfAcik);
    bool operator==(const TklEditorYerlesimi &) const = default;
};

// The lines of the question asked before leaving, from the pending new lines and the last error.
QStringList tklKaydedilmeyenler(const QList<TklBekleyen> &bekleyenler, const QString &sonHata);

class TeklifEditorEkrani : public QWidget {
    Q_OBJECT
public:
    TeklifEditorEkrani(Kapsayici &oturum, qint64 belgeId, QWidget *ust = nullptr);
    // With other questions (tests record them).
    TeklifEditorEkrani(Kapsayici &oturum, qint64 belgeId, TklEditorSorulari sorular, QWidget *ust = nullptr);
    ~TeklifEditorEkrani() override;

    qint64 belgeId() const { return belgeId_; }
    TeklifEditorDenetcisi *denetci() const { return denetci_.get(); }
    std::optional<bool> pdfAcik() const { return pdfAcik_; }
    bool ayriliyor() const { return ayriliyor_; }
    const TklEditorYerlesimi &yerlesim() const { return yerlesim_; }
    TeklifIzinleri izinler() const { return izinler_; }
    bool saltOkunur() const { return saltOkunur_; }
    bool bekciVar() const { return bekciVar_; }
    TklKomutaSeridi *serit() const { return serit_; }
    TklSolIcerik *solIcerik() const { return sol_; }
    TklToplamCubugu *toplamCubugu() const { return toplam_; }
    TeklifPdfPaneli *pdfPaneli() const { return pdf_; }

    QStringList _kaydedilmeyenler() const;
    QCoro::Task<> _ayril(QString rota);
    QCoro::Task<> _yeniRevizyon();
    QCoro::Task<> _durum(TeklifDurumSecenegi secenek);
    QCoro::Task<> _sablon(TeklifSecenek secenek);
    void onizlemeyiDegistir();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yenile();
    void yerlestir();
    void editoruKur();
    void bekciyiGuncelle();
    bool hucreAcik() const;
    bool korumaGerek() const;
    bool birakilsinMi(const QString &yeni);

    Kapsayici &oturum_;
    qint64 belgeId_;
    TklEditorSorulari sorular_;
    TklDenetciSahibi denetci_;
    std::optional<bool> pdfAcik_;
    bool ayriliyor_ = false;
    bool gecis_ = false; // this screen moves the route itself: its own guard lets it go
    bool bekciVar_ = false;
    bool yenileniyor_ = false;
    TklEditorYerlesimi yerlesim_;
    TeklifIzinleri izinler_;
    bool saltOkunur_ = false;
    TklDurumYigini *yigin_;
    QWidget *editor_ = nullptr;
    QWidget *govde_ = nullptr;
    TklKomutaSeridi *serit_ = nullptr;
    TklSolIcerik *sol_ = nullptr;
    TklToplamCubugu *toplam_ = nullptr;
    TeklifPdfPaneli *pdf_ = nullptr;
};

} // namespace tarvix
