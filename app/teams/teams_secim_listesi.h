#pragma once

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace tarvix::teams {

// The bordered white list a picking dialog scrolls its rows in: the area (its size is the
// dialog's), the page the rows go on and the page's column. The page is not put in the area yet,
// so the dialog fills it first as before.
struct TeamsSecimListesi {
    QScrollArea *alan;
    QWidget *sayfa;
    QVBoxLayout *dizi;
};

TeamsSecimListesi teamsSecimListesi(QWidget *ust);

} // namespace tarvix::teams
